// The page keeps the game, the record and the preferences in SQLite on IndexedDB: across reloads, without storage, in two tabs.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtemp, readFile, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import {
  answer, copiedSite, drawn, gameState, launchBrowser, menuItem, nextBuild, openPage, serveSite, settled, storeFile, underServiceWorker, useSite,
} from '../support/page.mjs';

const site = useSite();

// Reloads the page and waits until the game is ready again.
async function reload(page) {
  await page.reload({ waitUntil: 'load' });
  await page.waitForSelector('body.ready');
  await settled(page);
}

// The worker has copied every write to IndexedDB: what a reload or a closed tab would find.
async function kept(page) {
  await settled(page);
  await page.waitForFunction(() => window.fivora.keptAll());
}

// Takes a piece by its letter, moves it with the arrows given from where it
// shows (the middle of the board) and puts it down, all by the keys.
async function putByKeys(page, letter, ...arrows) {
  await page.focus('#board');
  await page.keyboard.press(letter);
  for (const arrow of arrows) await page.keyboard.press(arrow);
  await page.keyboard.press('Enter');
}

// Puts the X down by the keys, in the middle of the board.
async function putX(page) {
  await putByKeys(page, 'x');
  await settled(page);
}

// X in the middle, the I above it and the T left of it, as three steps; the
// pieces' numbers are 0, 1 and 2.
const putI = (page) => putByKeys(page, 'i', 'ArrowUp', 'ArrowUp');
const putT = (page) => putByKeys(page, 't', 'ArrowLeft', 'ArrowLeft', 'ArrowLeft', 'ArrowLeft', 'ArrowDown');
const OtherTab = 'Fivora is open in another tab: progress here is not kept';

// The pieces on the board by their numbers, in order.
const piecesOf = (state) => state.placed.flatMap((on, n) => (on ? [n] : []));

// The board as the steps left it, then as Undo walks it back to empty.
async function walkBack(page) {
  const seen = [piecesOf(await gameState(page))];
  while ((await gameState(page)).canUndo) {
    await menuItem(page, 'play', 'undo');
    seen.push(piecesOf(await gameState(page)));
  }
  return seen;
}

// Solve fills the board; the player's own last piece makes it a find: the X
// picked up where it lies and put down again.
async function find(page) {
  await menuItem(page, 'play', 'solve');
  // The page takes no key while it is busy with the solve.
  await page.waitForFunction(() => window.fivora.state().placedCount === 12 && !document.body.classList.contains('busy'));
  await page.focus('#board');
  await page.keyboard.press('x');
  await page.keyboard.press('Enter');
  await settled(page);
  assert.equal((await gameState(page)).placedCount, 12);
  return page.evaluate(() => window.fivora.noteText());
}

const noteText = (page) => page.evaluate(() => window.fivora.noteText());

// The level New challenge offers first, its dialog closed again.
async function offeredLevel(page) {
  await menuItem(page, 'play', 'newChallenge');
  await page.waitForSelector('dialog[open]');
  const level = await page.$eval('dialog[open] input:checked', (i) => i.value);
  await answer(page, 'cancel');
  return level;
}

// IndexedDB refused, as some private windows refuse it: in the worker,
// where the database lives, its open throws.
const refusal = "self.indexedDB.open = () => { throw new DOMException('refused', 'SecurityError'); };\n";

// A full quota the test turns on and off: while it is on, the worker's
// writes to IndexedDB throw, as a full one's do. Each switch is answered
// once the worker has it.
const Quota = 'fivora-test-quota';
const quotaSwitch = `(() => {
  let full = false;
  const channel = new BroadcastChannel('${Quota}');
  channel.onmessage = ({ data }) => { full = data; channel.postMessage(data); };
  const put = IDBObjectStore.prototype.put;
  IDBObjectStore.prototype.put = function (...args) {
    if (full) throw new DOMException('full', 'QuotaExceededError');
    return put.apply(this, args);
  };
})();
`;
// Session workers that behave as some tabs do, each in a page that asked
// for it with workerAs: a slow one's copies to IndexedDB stall before they
// write, as on a busy machine or a slow disk; a deaf one never hears other
// tabs, as a frozen page's does not.
const SlowMs = 400;
const oddWorkers = `if (self.location.search === '?slow') {
  const transaction = IDBDatabase.prototype.transaction;
  IDBDatabase.prototype.transaction = function (names, mode, ...rest) {
    const until = Date.now() + (mode === 'readwrite' ? ${SlowMs} : 0);
    while (Date.now() < until);
    return transaction.call(this, names, mode, ...rest);
  };
}
if (self.location.search === '?deaf') BroadcastChannel.prototype.addEventListener = () => {};
`;
const workerAs = (kind) => (page) => page.evaluateOnNewDocument((query) => {
  const Base = window.Worker;
  window.Worker = class extends Base {
    constructor(url, options) {
      super(url === 'worker.js' ? `worker.js?${query}` : url, options);
    }
  };
}, kind);
const fillQuota = (page, full) => page.evaluate((name, on) => new Promise((done) => {
  const channel = new BroadcastChannel(name);
  channel.onmessage = () => { channel.close(); done(); };
  channel.postMessage(on);
}), Quota, full);

describe('what the page keeps', () => {
  test('a game survives a reload with its history: Undo takes back the step made before it', async () => {
    const context = await site.browser.createBrowserContext();
    const page = await openPage(site.browser, site.url, { context });
    await putX(page);
    assert.equal((await gameState(page)).placedCount, 1);
    await kept(page);
    await reload(page);
    let state = await gameState(page);
    assert.equal(state.placedCount, 1);
    assert.equal(state.canUndo, true);
    await menuItem(page, 'play', 'undo');
    state = await gameState(page);
    assert.equal(state.placedCount, 0);
    assert.equal(state.canRedo, true);
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test('a find is new once, then found before, across a reload', async () => {
    const context = await site.browser.createBrowserContext();
    const page = await openPage(site.browser, site.url, { context });
    assert.match(await find(page), /^Solved: solution \d+ of [\d,]+, new! 1 found$/);
    await kept(page);
    await reload(page);
    assert.equal((await gameState(page)).placedCount, 12);
    await menuItem(page, 'play', 'restart');
    await settled(page);
    assert.equal((await gameState(page)).placedCount, 0);
    assert.match(await find(page), /^Solved: solution \d+ of [\d,]+, found before$/);
    // Play > Solutions found says the board's record: one solution, its time helped.
    const [, number, distinct] = (await noteText(page)).match(/solution (\d+) of ([\d,]*\d)/);
    await menuItem(page, 'play', 'solutions');
    await page.waitForSelector('dialog[open]');
    const said = await page.$$eval('dialog[open] p', (ps) => ps.map((p) => p.textContent));
    assert.deepEqual(said, [`1 of ${distinct} found`, 'Best time: none yet']);
    assert.deepEqual(await page.$$eval('dialog[open] button.solution', (bs) => bs.map((b) => b.textContent)), [number]);
    await page.click('dialog[open] button[value="close"]');
    await page.waitForFunction(() => !document.querySelector('dialog'));
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test('a solution found, chosen in Solutions found by its picture, is put on the board after a question; Undo takes it back', async () => {
    const context = await site.browser.createBrowserContext();
    const page = await openPage(site.browser, site.url, { context });
    await find(page);
    const [solved, number] = (await noteText(page)).match(/^Solved: solution (\d+) of [\d,]*\d/);
    await menuItem(page, 'play', 'restart');
    await putX(page);
    await menuItem(page, 'play', 'solutions');
    const button = await page.waitForSelector(`dialog[open] button.solution[value="${number}"]`);
    assert.equal(await button.evaluate((b) => b.textContent), number);
    // Each square's middle in the picture: drawn once it is in view, sized and
    // filled in the same task (a canvas not drawn yet has a width of its own).
    await page.waitForFunction(() => document.querySelector('dialog[open] button.solution canvas').style.width !== '');
    const { rows, cols } = await gameState(page);
    const small = await button.evaluate((b, r, c) => {
      const canvas = b.querySelector('canvas');
      const cell = (canvas.width - 2) / c;
      const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      const squares = [];
      for (let y = 0; y < r; ++y)
        for (let x = 0; x < c; ++x) {
          const at = 4 * (Math.floor(1 + (y + 0.5) * cell) * canvas.width + Math.floor(1 + (x + 0.5) * cell));
          squares.push(data.slice(at, at + 3).join());
        }
      return squares;
    }, rows, cols);
    // Every piece in its own colour.
    assert.equal(new Set(small).size, 12);
    // Return on it, as on the desktop; the X put down by the player is lost only on a yes.
    await button.focus();
    await page.keyboard.press('Enter');
    await page.waitForSelector('dialog[open] button[value="ok"]');
    await page.click('dialog[open] button[value="ok"]');
    await page.waitForFunction(() => !document.querySelector('dialog'));
    await page.waitForFunction(() => window.fivora.state().placedCount === 12);
    await drawn(page);
    // The board shows what the picture showed, square by square.
    const board = await page.evaluate((r, c) => {
      const { originX, originY, cell } = window.fivora.layout();
      const canvas = document.getElementById('board');
      const ratio = canvas.width / canvas.getBoundingClientRect().width;
      const ctx = canvas.getContext('2d');
      const squares = [];
      for (let y = 0; y < r; ++y)
        for (let x = 0; x < c; ++x)
          squares.push(ctx.getImageData(Math.floor((originX + (x + 0.5) * cell) * ratio), Math.floor((originY + (y + 0.5) * cell) * ratio), 1, 1).data.slice(0, 3).join());
      return squares;
    }, rows, cols);
    assert.deepEqual(board, small);
    assert.ok((await noteText(page)).startsWith(solved));
    await menuItem(page, 'play', 'undo');
    const state = await gameState(page);
    assert.equal(state.placedCount, 1);
    assert.equal(state.placed[0], true);
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test('preferences survive a reload: ways to finish, the timer and the letters', async () => {
    const context = await site.browser.createBrowserContext();
    const page = await openPage(site.browser, site.url, { context });
    await menuItem(page, 'play', 'ways');
    await menuItem(page, 'play', 'timer');
    await menuItem(page, 'play', 'letters');
    await kept(page);
    await reload(page);
    const state = await gameState(page);
    assert.equal(state.waysToFinish, true);
    assert.equal(state.showLetters, true);
    assert.equal(await page.$eval('#timer', (t) => t.hidden), false);
    for (const item of ['ways', 'timer', 'letters'])
      assert.equal(await page.$eval(`#item-${item}`, (i) => i.getAttribute('aria-checked')), 'true', item);
    // Turned off, they stay off.
    await menuItem(page, 'play', 'timer');
    await kept(page);
    await reload(page);
    assert.equal(await page.$eval('#timer', (t) => t.hidden), true);
    assert.equal((await gameState(page)).showLetters, true);
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test('the language and the challenge level chosen are kept with the game, not by the browser alone', async () => {
    const context = await site.browser.createBrowserContext();
    try {
      const page = await openPage(site.browser, site.url, { context });
      await menuItem(page, 'help', 'language');
      await page.waitForSelector('dialog[open]');
      // Deutsch, after System, English and Français.
      await page.click('dialog[open] input[value="3"]');
      await answer(page, 'ok');
      assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
      await menuItem(page, 'play', 'newChallenge');
      await page.waitForSelector('dialog[open]');
      await page.click('dialog[open] input[value="1"]');
      await answer(page, 'ok');
      assert.notEqual((await gameState(page)).challenge, '');
      await kept(page);
      // What the browser remembers goes: the store alone says them.
      await page.evaluate(() => localStorage.clear());
      await reload(page);
      assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
      assert.equal(await offeredLevel(page), '1');
      assert.deepEqual(page.errors, []);
    } finally {
      await context.close();
    }
  });

  test('storage refused: the game plays on, and the status line says once that progress cannot be kept', async () => {
    const refusing = await serveSite(undefined, { rewrite: { '/worker.js': (text) => refusal + text } });
    const page = await openPage(site.browser, refusing.url);
    const cannot = "Progress cannot be saved: the browser's storage cannot be written";
    assert.equal(await noteText(page), cannot);
    await putX(page);
    assert.equal((await gameState(page)).placedCount, 1);
    assert.doesNotMatch(await noteText(page), /Progress/);
    // The record still counts the finds of this visit.
    assert.match(await find(page), /^Solved: solution \d+ of [\d,]+, new! 1 found$/);
    await menuItem(page, 'play', 'undo');
    await settled(page);
    assert.doesNotMatch(await noteText(page), /Progress/);
    assert.deepEqual(page.errors, []);
    await page.close();
    await refusing.close();
  });

  test('a full quota: the status line says progress is not saved, and once there is room again, with no move made, that it is saved again', async () => {
    const filling = await serveSite(undefined, { rewrite: { '/worker.js': (text) => quotaSwitch + text } });
    const context = await site.browser.createBrowserContext();
    const page = await openPage(site.browser, filling.url, { context });
    await fillQuota(page, true);
    await putX(page);
    await page.waitForFunction(() => window.fivora.noteText().startsWith('Progress is not being saved'));
    assert.equal(await page.evaluate(() => window.fivora.keptAll()), false);
    await fillQuota(page, false);
    await page.waitForFunction(() => window.fivora.noteText() === 'Progress is saved again');
    assert.equal(await page.evaluate(() => window.fivora.keptAll()), true);
    await reload(page);
    assert.equal((await gameState(page)).placedCount, 1);
    assert.deepEqual(page.errors, []);
    await context.close();
    await filling.close();
  });

  test('two tabs: the second says the game is open in another and takes it over with the first one\'s finds', async () => {
    const context = await site.browser.createBrowserContext();
    const first = await openPage(site.browser, site.url, { context });
    const second = await openPage(site.browser, site.url, { context });
    assert.equal(await noteText(second), OtherTab);
    assert.equal(await second.$eval('#take-over', (b) => b.hidden), false);
    assert.equal(await noteText(first), '');
    assert.equal(await first.$eval('#take-over', (b) => b.hidden), true);
    // What the second plays before it takes over goes nowhere.
    assert.match(await find(second), /, new! 1 found$/);
    await first.bringToFront();
    assert.match(await find(first), /, new! 1 found$/);
    await kept(first);

    await second.bringToFront();
    await second.click('#take-over');
    await settled(second);
    assert.equal(await second.$eval('#take-over', (b) => b.hidden), true);
    await first.bringToFront();
    await first.waitForFunction((text) => window.fivora.noteText().endsWith(` · ${text}`), {}, OtherTab);
    assert.equal(await first.$eval('#take-over', (b) => b.hidden), false);

    // The second now keeps what it finds, with the first one's record.
    await second.bringToFront();
    await menuItem(second, 'play', 'restart');
    assert.match(await find(second), /, found before$/);
    await menuItem(second, 'grid', 'grid3');
    await second.waitForSelector('dialog[open]');
    await second.click('dialog[open] button[value="ok"]');
    await second.waitForFunction(() => !document.querySelector('dialog'));
    assert.match(await find(second), /, new! 1 found$/);
    await kept(second);
    await first.close();
    await reload(second);
    assert.equal((await gameState(second)).board, '6x10');
    await menuItem(second, 'play', 'restart');
    assert.match(await find(second), /, found before$/);
    assert.deepEqual(first.errors, []);
    assert.deepEqual(second.errors, []);
    await context.close();
  });

  // Tab A puts the X down; tab B opens beside it; A puts the I down; B takes
  // over and puts the T down, then closes: A, reloaded, has all three.
  const takeOverCases = [
    { name: 'once the first has said its last step is kept', wait: kept },
    { name: 'right after the first made its last step, not waiting for it', wait: async () => {} },
    { name: 'while the first one\'s copy of that step is still under way', wait: async () => {}, first: 'slow' },
    // Its lock is stolen after a while: only what it said is kept is sure to be.
    { name: 'from a first tab that never answers', wait: kept, first: 'deaf' },
  ];
  for (const { name, wait, first: kind } of takeOverCases) {
    test(`two tabs: the one that takes over plays on from the other's last step, ${name}`, async () => {
      const odd = kind ? await serveSite(undefined, { rewrite: { '/worker.js': (text) => oddWorkers + text } }) : null;
      const url = odd ? odd.url : site.url;
      const context = await site.browser.createBrowserContext();
      try {
        const first = await openPage(site.browser, url, { context, prepare: kind ? workerAs(kind) : null });
        await putX(first);
        await kept(first);
        const second = await openPage(site.browser, url, { context });
        assert.equal(await noteText(second), OtherTab);
        assert.deepEqual(piecesOf(await gameState(second)), [0]);

        await first.bringToFront();
        await putI(first);
        await wait(first);
        await second.bringToFront();
        await second.click('#take-over');
        await settled(second);
        // The screen shows what is kept, with the history Undo walks.
        let state = await gameState(second);
        assert.deepEqual([piecesOf(state), state.canUndo], [[0, 1], true]);
        assert.equal(await noteText(second), '');
        await first.waitForFunction((text) => window.fivora.noteText() === text, {}, OtherTab);
        assert.deepEqual(piecesOf(await gameState(first)), [0, 1]);

        await putT(second);
        await kept(second);
        await second.close();
        await reload(first);
        assert.deepEqual(await walkBack(first), [[0, 1, 2], [0, 1], [0], []]);
        state = await gameState(first);
        assert.equal(state.canRedo, true);
        assert.deepEqual(first.errors, []);
        assert.deepEqual(second.errors, []);
      } finally {
        await context.close();
        await odd?.close();
      }
    });
  }

  test('a game survives the browser killed: a new browser on the same profile finds it with its history', async () => {
    const profile = await mkdtemp(join(tmpdir(), 'fivora-profile-'));
    let browser = await launchBrowser({ userDataDir: profile });
    try {
      // The profile's own context, the one kept in its folder.
      let page = await openPage(browser, site.url, { context: browser.defaultBrowserContext() });
      await putX(page);
      // The second hint puts down the piece the first one showed; the page takes none while busy.
      await menuItem(page, 'play', 'hint');
      await page.waitForFunction(() => window.fivora.state().hintShown && !document.body.classList.contains('busy'));
      await menuItem(page, 'play', 'hint');
      await page.waitForFunction(() => window.fivora.state().placedCount === 2);
      const board = await page.evaluate(() => window.fivora.state().placed);
      await kept(page);
      const chromium = browser.process();
      const gone = new Promise((done) => chromium.once('exit', done));
      chromium.kill('SIGKILL');
      await gone;

      browser = await launchBrowser({ userDataDir: profile });
      page = await openPage(browser, site.url, { context: browser.defaultBrowserContext() });
      let state = await gameState(page);
      assert.deepEqual([state.placedCount, state.placed, state.canUndo], [2, board, true]);
      // Undo takes back the hint, then the X, in the order they were made.
      await menuItem(page, 'play', 'undo');
      state = await gameState(page);
      assert.deepEqual([state.placedCount, state.placed[0]], [1, true]);
      await menuItem(page, 'play', 'undo');
      state = await gameState(page);
      assert.deepEqual([state.placedCount, state.canUndo, state.canRedo], [0, false, true]);
      assert.deepEqual(page.errors, []);
    } finally {
      await browser.close().catch(() => {});
      await rm(profile, { recursive: true, force: true });
    }
  });

  test('the record is kept across a new build of the site: the find is found before, and in Solutions found', async () => {
    const copy = await copiedSite();
    const context = await site.browser.createBrowserContext();
    try {
      const page = await openPage(site.browser, copy.url, { context });
      await underServiceWorker(page);
      const first = await find(page);
      assert.match(first, /^Solved: solution \d+ of [\d,]+, new! 1 found$/);
      const number = first.match(/solution (\d+)/)[1];
      await kept(page);

      await nextBuild(copy.dir);
      await page.reload({ waitUntil: 'load' });
      await page.waitForFunction(async () => (await caches.keys()).join() === 'fivora-next', { polling: 100 });
      await reload(page);
      assert.equal(await page.title(), 'Fivora next');
      await menuItem(page, 'play', 'solutions');
      await page.waitForSelector('dialog[open]');
      assert.match(await page.$eval('dialog[open] p', (p) => p.textContent), /^1 of [\d,]+ found$/);
      assert.deepEqual(await page.$$eval('dialog[open] button.solution', (bs) => bs.map((b) => b.value)), [number]);
      await page.click('dialog[open] button[value="close"]');
      await page.waitForFunction(() => !document.querySelector('dialog'));
      await menuItem(page, 'play', 'restart');
      assert.equal(await find(page), first.replace(/, new! 1 found$/, ', found before'));
      assert.deepEqual(page.errors, []);
    } finally {
      await context.close();
      await copy.close();
    }
  });
});

// A database file kept by an earlier release, from the store's fixtures.
const fixture = (name) => readFile(new URL(`../store/fixtures/${name}`, import.meta.url));

describe('a file an earlier release kept', () => {
  // version2.db: a game of 49 steps on the 8 x 8 board with the centre hole,
  // ten finds (solution 65 of that board among them) and French preferences
  // with ways to finish shown. The French words are the desktop's.
  test('a version-2 file opens with nothing lost: the game and its history, the preferences, a find found before', async () => {
    const context = await site.browser.createBrowserContext();
    try {
      const page = await openPage(site.browser, site.url, { context });
      await storeFile(page, await fixture('version2.db'));
      let state = await gameState(page);
      // Its last step, with the 48 before it.
      assert.deepEqual([state.board, piecesOf(state), state.canUndo, state.canRedo], ['8x8c', [2, 3, 4, 5, 6, 8], true, false]);
      assert.equal(await page.evaluate(() => document.documentElement.lang), 'fr');
      assert.equal(await page.$eval('#menu-play', (m) => m.textContent), 'Jouer');
      assert.equal(state.waysToFinish, true);
      // Ways to finish counted: none, as the French say it.
      assert.equal(await noteText(page), 'Aucune façon de terminer\u00a0: T, U, W, P, L bloquent toutes les solutions');
      assert.equal(await page.$eval('#timer', (t) => t.hidden), true);
      assert.equal(await offeredLevel(page), '2');
      await menuItem(page, 'play', 'undo');
      state = await gameState(page);
      assert.deepEqual([piecesOf(state), state.canRedo], [[2, 3, 4, 5, 8], true]);

      await menuItem(page, 'play', 'solutions');
      await page.waitForSelector('dialog[open] button.solution');
      assert.deepEqual(await page.$$eval('dialog[open] p', (ps) => ps.map((p) => p.textContent)),
        ['Trouvées\u00a0: 1 sur 65', 'Meilleur temps\u00a0: 6:40']);
      assert.deepEqual(await page.$$eval('dialog[open] button.solution', (bs) => bs.map((b) => b.value)), ['65']);
      await page.click('dialog[open] button.solution');
      // The pieces on the board give way to it on a yes.
      await page.waitForSelector('dialog[open] button[value="ok"]');
      await page.click('dialog[open] button[value="ok"]');
      await page.waitForFunction(() => !document.querySelector('dialog') && window.fivora.state().placedCount === 12);
      // Picked up where it lies and put down again, the X completes it once more.
      await page.focus('#board');
      await page.keyboard.press('x');
      await page.keyboard.press('Enter');
      await settled(page);
      assert.equal((await gameState(page)).placedCount, 12);
      assert.equal(await noteText(page), 'Résolu\u00a0: solution 65 sur 65, déjà trouvée');
      assert.deepEqual(page.errors, []);
    } finally {
      await context.close();
    }
  });
});

describe('a damaged file in the browser\'s storage', () => {
  // The version-2 file's pages (4096 bytes each): 1 the schema, 2 the game,
  // 3 its steps, 4 the finds, 5 their index, 6 and 7 the challenges, 10 and
  // 11 the preferences. Cut after page 7, it loses the preferences (so the
  // page speaks the browser's English) and keeps the rest.
  const Page = 4096;
  const cut = async () => (await fixture('version2.db')).subarray(0, 7 * Page);
  const withoutFinds = async () => {
    const bytes = Buffer.from(await cut());
    bytes.fill(0x5a, 3 * Page, 5 * Page);
    return bytes;
  };
  const cases = [
    {
      what: 'cut short: the game and every find are kept',
      bytes: cut,
      note: /^The saved file was repaired; the old one is kept as fivora\.db\.broken-\d{4}-\d\d-\d\d$/,
      solutions: ['65'],
    },
    {
      what: 'the finds\' pages and their index gone: the game is kept, and the note says the finds could not be read',
      bytes: withoutFinds,
      note: /^The record was damaged: the finds could not be read; the file is kept as fivora\.db\.broken-\d{4}-\d\d-\d\d$/,
      solutions: [],
    },
  ];
  for (const c of cases) {
    test(c.what, async () => {
      const context = await site.browser.createBrowserContext();
      try {
        const page = await openPage(site.browser, site.url, { context });
        await storeFile(page, await c.bytes());
        const state = await gameState(page);
        assert.deepEqual([state.board, piecesOf(state), state.canUndo], ['8x8c', [2, 3, 4, 5, 6, 8], true]);
        assert.match(await noteText(page), c.note);
        await menuItem(page, 'play', 'solutions');
        await page.waitForSelector('dialog[open]');
        await settled(page);
        assert.deepEqual(await page.$$eval('dialog[open] button.solution', (bs) => bs.map((b) => b.value)), c.solutions);
        await page.click('dialog[open] button[value="close"]');
        // Repaired once: a reload finds a sound file and says nothing of it.
        await kept(page);
        await reload(page);
        assert.doesNotMatch(await noteText(page), /kept as/);
        assert.deepEqual(piecesOf(await gameState(page)), [2, 3, 4, 5, 6, 8]);
        assert.deepEqual(page.errors, []);
      } finally {
        await context.close();
      }
    });
  }
});
