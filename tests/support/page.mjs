// The page's tests' shared ground: the built site served on the loopback, Debian's Chromium driven headless.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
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

export function launchBrowser() {
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage'],
  });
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
