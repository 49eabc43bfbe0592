export { mount } from './notBuilt.js';
