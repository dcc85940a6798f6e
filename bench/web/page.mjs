// The page's own figures: what a first visit transfers (each file gzip -9, as
// a static host would send it), the first paint from a cold cache on the
// loopback (scripts/serve.py, a fresh browser each time), and the page
// thread's long tasks while a scripted game runs (hint, solve, ways to finish,
// a new challenge): those over 50 ms that Chromium reports to the page, and,
// from a trace, every one over 16 ms with what filled it.
// Usage: node bench/web/page.mjs [SITE_DIR [RUNS]]
import { spawn } from 'node:child_process';
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { createServer } from 'node:net';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import {
  answer, cellPoint, launchBrowser, menuItem, openPage, settled, siteDir, underServiceWorker,
} from '../../tests/support/page.mjs';

const root = resolve(fileURLToPath(new URL('../..', import.meta.url)));
const dir = resolve(process.argv[2] || siteDir);
const runs = Number(process.argv[3] || 5);
const kb = (bytes) => (bytes / 1024).toFixed(1);
const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];

const gzipped = new Map();
for (const name of readdirSync(dir).sort()) {
  if (!statSync(join(dir, name)).isFile()) continue;
  const raw = readFileSync(join(dir, name));
  gzipped.set(name, { raw: raw.length, gz: gzipSync(raw, { level: 9 }).length });
}

function freePort() {
  return new Promise((done) => {
    const s = createServer().listen(0, '127.0.0.1', () => {
      const { port } = s.address();
      s.close(() => done(port));
    });
  });
}

// scripts/serve.py, as `scripts/web serve` runs it; its log names every file it sends.
async function serve() {
  const port = await freePort();
  const server = spawn('python3', [join(root, 'scripts/serve.py'), dir, String(port)], { stdio: ['ignore', 'ignore', 'pipe'] });
  const log = [];
  server.stderr.setEncoding('utf8');
  server.stderr.on('data', (text) => log.push(...text.split('\n')));
  const url = `http://127.0.0.1:${port}/`;
  for (;;) {
    try {
      if ((await fetch(url)).ok) break;
    } catch { /* not listening yet */ }
    await new Promise((r) => setTimeout(r, 50));
  }
  log.length = 0;
  const sent = () => log.map((l) => l.match(/"GET (\S+) HTTP[^"]*" 200/)).filter((m) => m)
    .map((m) => decodeURIComponent(new URL(m[1], url).pathname.slice(1)) || 'index.html');
  return { url, sent, forget: () => { log.length = 0; }, close: () => server.kill() };
}

// What the page paints first and when it is ready to play, in milliseconds
// from the navigation.
function watchLoad(page) {
  return page.evaluateOnNewDocument(() => {
    window.benchMarks = {};
    new MutationObserver(() => {
      if (document.body?.classList.contains('ready') && !window.benchMarks.ready) window.benchMarks.ready = performance.now();
    }).observe(document, { subtree: true, attributes: true, attributeFilter: ['class'] });
  });
}

// The page thread's tasks longer than `ms` in a trace, each with the step it
// fell in and what took its time (the longest pieces of work inside it).
function tasksOver({ traceEvents: events }, ms) {
  const names = new Map();
  for (const e of events) if (e.ph === 'M' && e.name === 'thread_name') names.set(`${e.pid}/${e.tid}`, e.args.name);
  const renderer = (e) => names.get(`${e.pid}/${e.tid}`) === 'CrRendererMain';
  const marks = events.filter((e) => e.name === 'TimeStamp' && renderer(e)).sort((a, b) => a.ts - b.ts);
  // The page's own renderer: the one its steps are marked in.
  const main = (e) => renderer(e) && e.pid === marks[0]?.pid && e.tid === marks[0]?.tid;
  const inner = events.filter((e) => e.ph === 'X' && main(e) && e.name !== 'RunTask');
  return events.filter((e) => e.ph === 'X' && e.name === 'RunTask' && main(e) && e.dur > ms * 1000).map((task) => {
    const mark = marks.filter((m) => m.ts <= task.ts).pop();
    const parts = inner.filter((e) => e.ts >= task.ts && e.ts + e.dur <= task.ts + task.dur)
      .sort((a, b) => b.dur - a.dur).slice(0, 4)
      .map((e) => {
        const data = e.args?.data || {};
        const where = data.functionName || data.url ? ` ${data.functionName || ''}${data.url ? ` ${data.url.split('/').pop()}:${data.lineNumber}` : ''}` : '';
        return `${e.name}${where} ${(e.dur / 1000).toFixed(1)} ms`;
      });
    return { duration: task.dur / 1000, cpu: (task.tdur ?? task.dur) / 1000, step: mark ? mark.args.data.message.replace(/^step /, '') : 'before the first step', parts: parts.join(', ') };
  });
}

const server = await serve();
try {
  // ---- the first visit: first paint and what is sent ------------------------
  const paints = [];
  const ready = [];
  let fetched = [];
  for (let run = 0; run < runs; ++run) {
    const browser = await launchBrowser();
    try {
      server.forget();
      const page = await openPage(browser, server.url, { prepare: watchLoad });
      await underServiceWorker(page);
      await settled(page);
      // The paint's entry may come a frame after the page is ready.
      await page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length > 0, { polling: 50 });
      const marks = await page.evaluate(() => window.benchMarks);
      paints.push(await page.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0].startTime));
      ready.push(marks.ready);
      if (run === 0) fetched = server.sent();
      if (page.errors.length) console.log(`page errors: ${page.errors.join('; ')}`);
    } finally {
      await browser.close();
    }
  }

  console.log('files of the site (KiB): raw, gzip -9');
  let all = 0;
  for (const [name, { raw, gz }] of gzipped) {
    console.log(`  ${name.padEnd(24)} ${kb(raw).padStart(8)} ${kb(gz).padStart(8)}`);
    all += gz;
  }
  const distinct = [...new Set(fetched)];
  const sum = (names) => names.reduce((s, n) => s + (gzipped.get(n)?.gz ?? 0), 0);
  const first = sum(distinct);
  const unknown = distinct.filter((n) => !gzipped.has(n));
  console.log(`whole site, gzip -9: ${kb(all)} KiB`);
  console.log(`first visit: ${fetched.length} requests of ${distinct.length} files, ${kb(sum(fetched))} KiB gzip -9 as requested, ` +
    `${kb(first)} KiB once each${unknown.length ? ` (not in the site: ${unknown.join(', ')})` : ''}`);
  const times = new Map();
  for (const n of fetched) times.set(n, (times.get(n) || 0) + 1);
  console.log(`  fetched: ${[...times].map(([n, k]) => (k > 1 ? `${n} x${k}` : n)).join(', ')}`);
  console.log(`transferred <= 600 KB: ${first <= 600 * 1000 ? 'met' : 'MISSED'} (${(first / 1000).toFixed(1)} KB, each file once)`);
  console.log(`first contentful paint, cold, ${runs} fresh browsers (ms): ${paints.map((p) => p.toFixed(0)).join(' ')}; median ${median(paints).toFixed(0)}`);
  console.log(`ready to play (ms): ${ready.map((p) => p.toFixed(0)).join(' ')}; median ${median(ready).toFixed(0)}`);
  console.log(`first paint <= 1 s: ${Math.max(...paints) <= 1000 ? 'met' : 'MISSED'} (worst ${Math.max(...paints).toFixed(0)} ms)`);

  // ---- long tasks during a game ---------------------------------------------
  const browser = await launchBrowser();
  try {
    const page = await openPage(browser, server.url, {
      prepare: (p) => p.evaluateOnNewDocument(() => {
        window.longTasks = [];
        new PerformanceObserver((list) => {
          for (const e of list.getEntries()) window.longTasks.push({ start: e.startTime, duration: e.duration });
        }).observe({ type: 'longtask', buffered: true });
      }),
    });
    await settled(page);
    const gameStart = await page.evaluate(() => performance.now());
    await page.tracing.start({ categories: ['devtools.timeline', 'disabled-by-default-devtools.timeline'] });
    const steps = [];
    const step = async (name, action) => {
      await page.evaluate((n) => console.timeStamp(`step ${n}`), name);
      const from = await page.evaluate(() => performance.now());
      await action();
      await settled(page);
      // Two frames, so that what the step drew is painted within it.
      await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
      steps.push({ name, from, to: await page.evaluate(() => performance.now()) });
    };
    // Polled on a timer: polling on every frame would add the driver's own work to the frames measured.
    const until = (f, ...args) => page.waitForFunction(f, { polling: 50 }, ...args);
    // A piece carried across the board, the pointer moving as a hand does.
    const carry = async () => {
      await (await page.$$('#pieces button'))[0].click();
      const from = await cellPoint(page, 1, 1);
      const to = await cellPoint(page, 7, 4);
      for (let i = 0; i <= 30; ++i) await page.mouse.move(from.x + (to.x - from.x) * i / 30, from.y + (to.y - from.y) * i / 30);
      await page.keyboard.press('Escape');
    };
    for (const [grid, ok] of [['grid3', true], ['grid5', true]]) {
      await step(`${grid}: change board`, async () => { await menuItem(page, 'grid', grid); if (ok) await answer(page, 'ok'); });
      await step(`${grid}: ways to finish`, async () => {
        await menuItem(page, 'play', 'ways');
        await until(() => window.fivora.state().waysToFinish);
      });
      await step(`${grid}: carry a piece`, carry);
      await step(`${grid}: hint`, async () => { await menuItem(page, 'play', 'hint'); await until(() => window.fivora.state().hintShown); });
      await step(`${grid}: hint again`, async () => {
        await menuItem(page, 'play', 'hint');
        await until(() => window.fivora.state().placedCount === 1);
      });
      await step(`${grid}: solve`, async () => { await menuItem(page, 'play', 'solve'); await until(() => window.fivora.state().placedCount === 12); });
      await step(`${grid}: undo`, async () => { await menuItem(page, 'play', 'undo'); await until(() => window.fivora.state().placedCount === 1); });
      await step(`${grid}: new challenge`, async () => {
        await menuItem(page, 'play', 'newChallenge');
        // Expert, the level with the most pieces to place.
        const levels = await page.waitForSelector('dialog[open]');
        await page.click('dialog[open] input[value="3"]');
        await page.click('dialog[open] button[value="ok"]');
        await page.waitForFunction((d) => !d.isConnected || !d.open, {}, levels);
        // Pieces of the player's own on the board: asked first.
        await until(() => document.querySelector('dialog[open]') || window.fivora.state().challenge !== '');
        if (await page.$('dialog[open]')) await answer(page, 'ok');
        await until(() => window.fivora.state().challenge !== '');
      });
      await step(`${grid}: hint on the challenge`, async () => { await menuItem(page, 'play', 'hint'); await until(() => window.fivora.state().hintShown); });
      await step(`${grid}: solve the challenge`, async () => {
        await menuItem(page, 'play', 'solve');
        await until(() => window.fivora.state().placedCount === 12);
      });
      await step(`${grid}: ways to finish off`, async () => {
        await menuItem(page, 'play', 'ways');
        await until(() => !window.fivora.state().waysToFinish);
      });
    }
    const traced = tasksOver(JSON.parse(Buffer.from(await page.tracing.stop()).toString('utf8')), 16);
    const tasks = await page.evaluate(() => window.longTasks);
    const during = tasks.filter((t) => t.start >= gameStart);
    const loading = tasks.filter((t) => t.start < gameStart);
    const longest = (list) => list.reduce((m, t) => Math.max(m, t.duration), 0);
    console.log(`long tasks while loading: ${loading.length}${loading.length ? `, longest ${longest(loading).toFixed(0)} ms` : ''}`);
    console.log(`long tasks during the game (${steps.length} steps): ${during.length}${during.length ? `, longest ${longest(during).toFixed(0)} ms` : ''}`);
    for (const t of during) {
      const where = steps.find((s) => t.start >= s.from && t.start <= s.to);
      console.log(`  ${t.duration.toFixed(0)} ms in ${where ? where.name : 'between steps'}`);
    }
    // Wall time counts the moments the machine gave the thread to others;
    // the thread's own time does not.
    const busy = traced.filter((t) => t.cpu > 16);
    const longestOf = (list, key) => Math.max(0, ...list.map((t) => t[key])).toFixed(1);
    console.log(`tasks over 16 ms on the page's thread during the game (trace): ${traced.length} by the clock ` +
      `(longest ${longestOf(traced, 'duration')} ms), ${busy.length} by the thread's own time (longest ${longestOf(traced, 'cpu')} ms)`);
    for (const t of traced) console.log(`  ${t.duration.toFixed(1)} ms (thread ${t.cpu.toFixed(1)} ms) in ${t.step}: ${t.parts}`);
    console.log(`no task over 16 ms: ${traced.length === 0 ? 'met' : busy.length === 0 ? 'met by the thread\'s own time, MISSED by the clock' : 'MISSED'}`);
    if (page.errors.length) console.log(`page errors: ${page.errors.join('; ')}`);
  } finally {
    await browser.close();
  }
} finally {
  server.close();
}
