import { defineConfig } from 'vite';

// Files keep their module name plus an 8-character hash ("home-7Em5XHyy.js");
// the program serves them under exactly these paths.
const names = {
  entryFileNames: 'assets/[name]-[hash].js',
  chunkFileNames: 'assets/[name]-[hash].js',
  assetFileNames: 'assets/[name]-[hash][extname]',
};

export default defineConfig({
  base: '/',
  publicDir: 'public',
  build: {
    target: 'es2022',
    assetsInlineLimit: 0,
    modulePreload: { polyfill: false },
    reportCompressedSize: false,
    rollupOptions: {
      output: names,
    },
  },
  // The script compiler's worker, an ES module like the page's own.
  worker: { format: 'es', rollupOptions: { output: names } },
});
