// The page's tests' shared ground: the built site served on the loopback, Debian's Chromium driven headless.
import { after, before } from 'node:test';
import { spawnSync } from 'node:child_process';
import { createServer } from 'node:http';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { extname, join, normalize, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const root = resolve(fileURLToPath(new URL('../..', import.meta.url)));
export const siteDir = process.env.FIVORA_SITE || join(root, 'build/web/site');

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
};

// The policy the page's meta element carries, sent as a header too, as scripts/serve.py does:
// the worker, which has no meta element, is held to it by the header alone.
async function sitePolicy(dir) {
  const html = await readFile(join(dir, 'index.html'), 'utf8');
  return html.match(/http-equiv="Content-Security-Policy" content="([^"]+)"/)[1];
}

// Serves the site's files (those in dir) on 127.0.0.1 at a free port; resolves
// with its address and a close(). Each of rewrite's paths is served as its
// function makes it from the file's text; headers go with every answer.
export async function serveSite(dir = siteDir, { rewrite = {}, headers = {} } = {}) {
  const policy = await sitePolicy(dir);
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = normalize(join(dir, path.endsWith('/') ? `${path}index.html` : path));
    if (!file.startsWith(dir)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = rewrite[path] ? rewrite[path](await readFile(file, 'utf8')) : await readFile(file);
      response.writeHead(200, {
        'Content-Type': types[extname(file)] || 'application/octet-stream',
        'Content-Security-Policy': policy,
        ...headers,
      }).end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((done) => {
    server.listen(0, '127.0.0.1', () => {
      done({ url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((r) => server.close(r)) });
    });
  });
}

// Prepended to builder.js, it holds each of the building worker's answers
// until releaseBuild(page) lets it go: a build is surely under way
// meanwhile, whatever the machine's speed. While it holds one it says so
// again and again, so a test that starts listening late still hears it.
const BuildGate = 'fivora-test-builds';
export const heldBuilds = `(() => {
  const post = self.postMessage.bind(self);
  const held = [];
  let saying = null;
  const gate = new BroadcastChannel('${BuildGate}');
  gate.onmessage = ({ data }) => {
    if (data !== 'release' || held.length === 0) return;
    post(...held.shift());
    gate.postMessage('released');
    if (held.length === 0) {
      clearInterval(saying);
      saying = null;
    }
  };
  self.postMessage = (...args) => {
    held.push(args);
    gate.postMessage('held');
    if (!saying) saying = setInterval(() => gate.postMessage('held'), 50);
  };
})();
`;

// Waits until the building worker holds an answer, and lets that one go.
export const releaseBuild = (page) => page.evaluate((name) => new Promise((done) => {
  const gate = new BroadcastChannel(name);
  let asked = false;
  gate.onmessage = ({ data }) => {
    if (data === 'held' && !asked) {
      asked = true;
      gate.postMessage('release');
    } else if (data === 'released') {
      gate.close();
      done();
    }
  };
}), BuildGate);

// Debian's Chromium, headless; with a userDataDir, what the browser keeps
// (IndexedDB, the service worker) lives in that folder and outlives the browser.
export function launchBrowser({ userDataDir } = {}) {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage'],
    ...(userDataDir ? { userDataDir } : {}),
  });
}

// The site served and a browser started before a file's tests, both ended
// after them: site.url and site.browser while the tests run.
export function useSite() {
  let server;
  let browser;
  before(async () => {
    server = await serveSite();
    browser = await launchBrowser();
  });
  after(async () => {
    await browser?.close();
    await server?.close();
  });
  return {
    get url() { return server.url; },
    get browser() { return browser; },
  };
}

// Opens the page at the address and waits until the game is ready; every
// console error, uncaught exception and breach of the page's policy is kept in
// page.errors. prepare(page) runs before the page is loaded. Opened on a
// browser without a context given, the page has a context of its own, so it
// starts with nothing kept and goes with it.
export async function openPage(browser, url, { width = 1024, height = 768, deviceScaleFactor = 1, prepare = null, context } = {}) {
  const own = context || !browser.createBrowserContext ? null : await browser.createBrowserContext();
  const page = await (context || own || browser).newPage();
  if (own) page.once('close', () => { own.close().catch(() => {}); });
  page.errors = [];
  page.on('console', (m) => { if (m.type() === 'error') page.errors.push(m.text()); });
  page.on('pageerror', (e) => page.errors.push(String(e)));
  page.on('dialog', (d) => { page.errors.push(`browser dialog: ${d.message()}`); d.dismiss(); });
  await page.evaluateOnNewDocument(() => {
    document.addEventListener('securitypolicyviolation', (e) => {
      console.error(`policy breached: ${e.violatedDirective} ${e.blockedURI}`);
    });
  });
  await page.setViewport({ width, height, deviceScaleFactor });
  if (prepare) await prepare(page);
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForSelector('body.ready');
  return page;
}

// Where the page keeps its database: the IndexedDB database emscripten's
// IDBFS makes for the folder, one record per path.
const StoreDb = '/fivora';
const StoreFiles = 'FILE_DATA';
const StorePath = '/fivora/fivora.db';

// Puts bytes in the place of the database file the page keeps, as if it had
// kept them, and opens the page again on them. The page copies its file to
// IndexedDB only once something is written: the timer is shown and hidden
// again for that. It is then left for a blank page of its site, so that no
// worker copies its own file over the bytes. The old file's log and shared
// memory go with it.
export async function storeFile(page, bytes) {
  for (let i = 0; i < 2; ++i) await menuItem(page, 'play', 'timer');
  await settled(page);
  await page.waitForFunction(() => window.fivora.keptAll());
  const address = page.url();
  // A blank page opened by the page itself is of its site, and asks for nothing.
  await Promise.all([page.waitForNavigation(), page.evaluate(() => { location.href = 'about:blank'; })]);
  await page.evaluate(async (name, files, path, text) => {
    const done = (request) => new Promise((resolve, reject) => {
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
    const opening = indexedDB.open(name);
    // No database yet: the page never made one, and there is nothing to put the bytes in.
    opening.onupgradeneeded = () => opening.transaction.abort();
    const db = await done(opening);
    try {
      const store = db.transaction(files, 'readwrite').objectStore(files);
      const kept = await done(store.get(path));
      if (!kept || !(kept.contents instanceof Uint8Array)) throw new Error(`no file ${path} kept`);
      const contents = Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
      await done(store.put({ ...kept, timestamp: new Date(), contents }, path));
      for (const side of ['-wal', '-shm', '-journal']) await done(store.delete(path + side));
    } finally {
      db.close();
    }
  }, StoreDb, StoreFiles, StorePath, Buffer.from(bytes).toString('base64'));
  await page.goto(address, { waitUntil: 'load' });
  await page.waitForSelector('body.ready');
}

// A copy of the built site in a folder of its own, served: its dir (for
// nextBuild), its url, and a close() that stops serving it and removes it.
export async function copiedSite() {
  const dir = await mkdtemp(join(tmpdir(), 'fivora-site-'));
  await cp(siteDir, dir, { recursive: true });
  const served = await serveSite(dir);
  return {
    dir,
    url: served.url,
    close: async () => {
      await served.close();
      await rm(dir, { recursive: true, force: true });
    },
  };
}

// The site in dir changed as a new build changes it: another page (its
// title "Fivora next") and another cache name ('fivora-next').
export async function nextBuild(dir) {
  const index = join(dir, 'index.html');
  await writeFile(index, (await readFile(index, 'utf8')).replace('<title>Fivora</title>', '<title>Fivora next</title>'));
  const worker = join(dir, 'sw.js');
  await writeFile(worker, (await readFile(worker, 'utf8')).replace(/const Cache = 'fivora-[0-9a-f]+'/, "const Cache = 'fivora-next'"));
}

// Resolves once the page is served by its service worker, every file of the site cached.
export const underServiceWorker = (page) => page.evaluate(async () => {
  await navigator.serviceWorker.ready;
  while (!navigator.serviceWorker.controller) await new Promise((r) => setTimeout(r, 20));
});

// Every event sent so far is answered and shown.
export const settled = (page) => page.evaluate(() => window.fivora.settled());

// The game once the worker has answered every event sent so far.
export const gameState = (page) => page.evaluate(async () => {
  await window.fivora.settled();
  return window.fivora.state();
});

// The page point over the centre of the board's cell (col, row).
export async function cellPoint(page, col, row) {
  return page.evaluate((c, r) => {
    const { originX, originY, cell } = window.fivora.layout();
    const rect = document.getElementById('board').getBoundingClientRect();
    return { x: rect.left + originX + c * cell + cell / 2, y: rect.top + originY + r * cell + cell / 2 };
  }, col, row);
}

// The colour of the board canvas's pixel under a page point, as [r, g, b, alpha]:
// alpha 0 where nothing is drawn.
export function pixelAt(page, point) {
  return page.evaluate(({ x, y }) => {
    const canvas = document.getElementById('board');
    const rect = canvas.getBoundingClientRect();
    const ratio = canvas.width / rect.width;
    const data = canvas.getContext('2d').getImageData(Math.floor((x - rect.left) * ratio), Math.floor((y - rect.top) * ratio), 1, 1).data;
    return [...data];
  }, point);
}

// What the last event drew is on the canvas: the worker has answered, two frames have gone.
export const drawn = (page) => page.evaluate(async () => {
  await window.fivora.settled();
  await new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)));
});

// The item of a menu, clicked as a player would: the menu opened first.
export async function menuItem(page, menu, item) {
  await page.click(`#menu-${menu}`);
  await page.click(`#item-${item}`);
}

// The open dialog's button, once the dialog shows; done when the page has
// taken the dialog away and the worker has answered what followed.
export async function answer(page, value) {
  await page.waitForSelector('dialog[open]');
  await page.click(`dialog[open] button[value="${value}"]`);
  await page.waitForFunction(() => !document.querySelector('dialog'));
  await settled(page);
}

// The board as Copy board gives it, through the clipboard's copy event.
export const boardText = (page) => page.evaluate(async () => {
  await window.fivora.settled();
  const data = new DataTransfer();
  document.dispatchEvent(new ClipboardEvent('copy', { clipboardData: data, bubbles: true, cancelable: true }));
  return data.getData('text/plain');
});

// The desktop's fivora-solve, from the release build: the answers the page's own must equal.
export const solveProgram = process.env.FIVORA_SOLVE || join(root, 'build/release/src/cli/fivora-solve');

// Runs fivora-solve with the arguments, the input on its standard input;
// gives its exit status, standard output and standard error.
export function solveNative(args, input = '') {
  const run = spawnSync(solveProgram, args, { input, encoding: 'utf8' });
  if (run.error) throw run.error;
  return { status: run.status, out: run.stdout, err: run.stderr };
}

// A phone held upright, driven by touch alone.
export const Phone = {
  viewport: { width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  userAgent: 'Mozilla/5.0 (Linux; Android 13; Phone) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36',
};

async function centre(page, selector, n = 0) {
  const box = await (await page.$$(selector))[n].boundingBox();
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

// A finger's tap on the nth element the selector finds, answered.
export async function tap(page, selector, n = 0) {
  const { x, y } = await centre(page, selector, n);
  await page.touchscreen.tap(x, y);
  await settled(page);
}

// A finger put down at from, moved in steps to to, held there while during() looks, then lifted.
export async function drag(page, from, to, during = async () => {}) {
  const finger = await page.touchscreen.touchStart(from.x, from.y);
  for (let i = 1; i <= 5; i++) await finger.move(from.x + ((to.x - from.x) * i) / 5, from.y + ((to.y - from.y) * i) / 5);
  await drawn(page);
  await during();
  await finger.end();
  await settled(page);
}

// How far above the finger the carried piece is drawn.
export const liftOf = (page) => page.evaluate(() => Math.max(48, Math.round(window.fivora.layout().cell * 1.5)));
