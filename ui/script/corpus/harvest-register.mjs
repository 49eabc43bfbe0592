import { register } from "node:module";

register("./harvest-hook.mjs", import.meta.url);
