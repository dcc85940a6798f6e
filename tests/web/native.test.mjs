// The page's answers are the desktop's: challenges from their codes, the words for bad codes, the solver's counts, each held to fivora-solve.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { answer, boardText, gameState, menuItem, openPage, settled, solveNative, useSite } from '../support/page.mjs';

const site = useSite();

const noteText = (page) => page.evaluate(() => window.fivora.noteText());

// Types the code into Play > Challenge from code.
async function codeByMenu(page, code) {
  await menuItem(page, 'play', 'code');
  await page.waitForSelector('dialog[open] input');
  await page.type('dialog[open] input', code);
  await answer(page, 'ok');
}

// Puts the bad code in the page's address, as a link opened on the page
// would; done once the page has read it and taken it out of the address.
async function codeByLink(page, code) {
  await page.evaluate((c) => { location.hash = encodeURIComponent(c); }, code);
  await page.waitForFunction(() => location.hash === '');
  await settled(page);
}

const routes = { menu: codeByMenu, link: codeByLink };

// Puts the X down by the keys, so that the board has something to lose.
async function putX(page) {
  await page.focus('#board');
  await page.keyboard.press('x');
  await page.keyboard.press('Enter');
  await settled(page);
}

describe('challenges from their codes', () => {
  const codes = ['6x10-hard-48213', '3x20-expert-7', '4x15-easy-0', '5x12-medium-99999', '8x8c-hard-512', '8x8n-expert-31', '8x8f-easy-2024'];

  test('a code typed into Challenge from code gives fivora-solve\'s position of it', async () => {
    const page = await openPage(site.browser, site.url);
    for (const code of codes) {
      const native = solveNative(['challenge', code]);
      assert.equal(native.status, 0, native.err);
      await codeByMenu(page, code);
      const state = await gameState(page);
      assert.equal(state.challenge, code);
      assert.equal(await boardText(page), native.out, code);
      assert.equal(await page.$eval('#challenge', (c) => c.textContent), `Challenge ${code}`);
      assert.match(await page.$eval('#board', (c) => c.getAttribute('aria-label')),
        new RegExp(`^${state.rows} by ${state.cols} board, ${state.placedCount} pieces? placed$`));
    }
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('a link with a code opens fivora-solve\'s position of it', async () => {
    for (const code of [codes[1], codes[4]]) {
      const page = await openPage(site.browser, `${site.url}#${code}`);
      assert.equal((await gameState(page)).challenge, code);
      assert.equal(await boardText(page), solveNative(['challenge', code]).out, code);
      assert.deepEqual(page.errors, []);
      await page.close();
    }
  });
});

describe('bad challenge codes', () => {
  // One of each fault fivora-solve knows, the seed's bounds and the case of the board too.
  const bad = ['hello', '6x10', '-easy-1', '7x9-easy-1', '6X10-hard-1', '8X8C-easy-1', '6x10-tough-1', '6x10-hard-',
    '6x10-hard-100000', '6x10-hard-12a', '5x12-Easy--3'];

  // The page's words for a bad code: the desktop's, as fivora-solve says them.
  function expected(code) {
    const native = solveNative(['challenge', code]);
    assert.equal(native.status, 2, `${code}: ${native.out}`);
    const why = native.err.trim().match(/^fivora-solve: '.*' is no challenge code: (.+)$/);
    assert.ok(why, native.err);
    return `"${code}" is no challenge code: ${why[1]}`;
  }

  for (const [route, go] of Object.entries(routes)) {
    test(`through the ${route}: each is said in the status line, and the board stays as it was`, async () => {
      const page = await openPage(site.browser, site.url);
      await putX(page);
      const board = await boardText(page);
      for (const code of bad) {
        await go(page, code);
        assert.equal(await noteText(page), expected(code));
        const state = await gameState(page);
        assert.deepEqual([state.board, state.placedCount, state.challenge], ['5x12', 1, ''], code);
        assert.equal(await boardText(page), board, code);
        assert.equal(await page.evaluate(() => location.hash), '', code);
      }
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }
});

// A small seeded generator, so that the positions are the same on every run.
function seeded(seed) {
  let s = seed >>> 0;
  return (n) => {
    s = (s + 0x6d2b79f5) >>> 0;
    let t = Math.imul(s ^ (s >>> 15), 1 | s);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return (((t ^ (t >>> 14)) >>> 0) % n);
  };
}

// A position drawn from fivora-solve's solutions of the size: some pieces
// of one, and in a third of them pieces of another where they are free, so
// that some cannot be finished; the rest of the squares empty.
function drawPosition(random, solutions) {
  const first = solutions[random(solutions.length)].split('\n');
  const other = solutions[random(solutions.length)].split('\n');
  // None to four of its pieces: the fewer, the more ways to finish.
  const order = [...'XITUVWPZLYNF'].map((letter) => [random(1000), letter]).sort(([a], [b]) => a - b);
  const keep = new Set(order.slice(0, random(5)).map(([, letter]) => letter));
  const lines = first.map((line) => [...line].map((ch) => (keep.has(ch) ? ch : '.')));
  const mixed = random(3) === 0;
  for (const letter of 'XITUVWPZLYNF') {
    if (!mixed || keep.has(letter) || random(3) !== 0) continue;
    const cells = [];
    other.forEach((line, r) => [...line].forEach((ch, c) => { if (ch === letter) cells.push([r, c]); }));
    if (cells.every(([r, c]) => lines[r][c] === '.')) {
      for (const [r, c] of cells) lines[r][c] = letter;
    }
  }
  return lines.map((l) => l.join('')).join('\n');
}

// The text pasted over the board, as from the clipboard; the page asks
// first while pieces are on the board, and is told yes.
async function paste(page, text) {
  const asks = (await gameState(page)).placedCount > 0;
  await page.evaluate((t) => {
    const data = new DataTransfer();
    data.setData('text/plain', t);
    document.getElementById('board').dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true }));
  }, text);
  if (asks) await answer(page, 'ok');
  else await settled(page);
}

describe("the solver's answers are fivora-solve's", () => {
  test('the ways to finish of seeded positions, pasted in, and the number of a full board', async () => {
    const page = await openPage(site.browser, site.url);
    await menuItem(page, 'play', 'ways');
    await settled(page);
    for (const [size, seed] of [['3x20', 1], ['4x15', 2], ['5x12', 3], ['6x10', 4]]) {
      const list = solveNative(['list', size]).out.split(/^# \d+\n/m).slice(1).map((s) => s.trimEnd());
      const random = seeded(seed);
      for (let i = 0; i < 6; i++) {
        const position = drawPosition(random, list);
        const native = solveNative(['count', size, '-'], `${position}\n`);
        assert.equal(native.status, 0, native.err);
        const completions = Number(native.out.match(/^completions (\d+)$/m)[1]);
        await paste(page, position);
        assert.equal(await boardText(page), `${position}\n`);
        const said = await noteText(page);
        if (!position.includes('.')) continue;
        if (completions === 0) {
          assert.match(said, /^No way to finish/, position);
          continue;
        }
        const ways = said.match(/^([\d,]+) ways? to finish$/);
        assert.ok(ways, `${position}\n${said}`);
        assert.equal(Number(ways[1].replace(/,/g, '')), completions, position);
      }
      // A full board turned upside down: the number of the solution it is an image of.
      const full = list[random(list.length)].split('\n').reverse().join('\n');
      const number = solveNative(['number', size, '-'], `${full}\n`);
      assert.equal(number.status, 0, number.err);
      await paste(page, full);
      assert.equal(await noteText(page), `Solved: ${number.out.trim().replace(/\d+/g, (d) => Number(d).toLocaleString('en-US'))}`);
    }
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});
