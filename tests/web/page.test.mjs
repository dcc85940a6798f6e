// The page in a headless Chromium: it loads clean, its buttons, mouse, keys, menus, links and paste drive the session.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import {
  answer, boardText, cellPoint, drawn, gameState, heldBuilds, menuItem, openPage, pixelAt, releaseBuild, serveSite, settled, solveNative, useSite,
} from '../support/page.mjs';

const Silver = [192, 192, 192, 255];
const Black = [0, 0, 0, 255];
// The desktop window's face, where the board has a hole.
const Face = [240, 240, 240, 255];
const X = 0;
const I = 1;
const L = 8;

const site = useSite();

async function fresh(options) {
  return openPage(site.browser, site.url, options);
}

async function takeByButton(page, piece) {
  const buttons = await page.$$('#pieces button');
  await buttons[piece].click();
}

describe('the page', () => {
  test('loads without a console error, with twelve named piece buttons and a named board', async () => {
    const page = await fresh();
    const names = await page.$$eval('#pieces button', (bs) => bs.map((b) => b.getAttribute('aria-label')));
    assert.equal(names.length, 12);
    assert.equal(names[X], 'X, Croix: in the toolbar');
    assert.equal(names[L], 'L, L: in the toolbar');
    for (const name of names) assert.match(name, /^[FILNPTUVWXYZ], .+: in the toolbar$/);
    const numbers = await page.$$eval('#pieces .number', (ns) => ns.map((n) => n.textContent));
    assert.deepEqual(numbers, ['0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '10', '11']);
    assert.equal(await page.$eval('#board', (c) => c.getAttribute('aria-label')), '5 by 12 board, 0 pieces placed');
    const state = await gameState(page);
    assert.deepEqual([state.rows, state.cols, state.placedCount], [5, 12, 0]);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('a piece taken by its button and put down with a left click lies on the board', async () => {
    const page = await fresh();
    const cell = await cellPoint(page, 2, 2);
    assert.deepEqual(await pixelAt(page, cell), Silver);
    await takeByButton(page, X);
    await page.mouse.move(cell.x, cell.y);
    assert.equal((await gameState(page)).current, X);
    assert.match(await page.$eval('#message', (m) => m.textContent), /Manipulate the pentomino : 0 : Croix/);
    await page.mouse.click(cell.x, cell.y);
    await drawn(page);
    const state = await gameState(page);
    assert.equal(state.placed[X], true);
    assert.equal(state.carrying, false);
    assert.equal(state.buttonDown[X], true);
    // The X's middle square and the four round it, in its colour; a square beside them still empty.
    for (const [c, r] of [[2, 2], [2, 1], [2, 3], [1, 2], [3, 2]]) assert.deepEqual(await pixelAt(page, await cellPoint(page, c, r)), Black);
    assert.deepEqual(await pixelAt(page, await cellPoint(page, 3, 3)), Silver);
    assert.equal(await page.$eval('#pieces button', (b) => b.getAttribute('aria-pressed')), 'true');
    assert.equal(await page.$eval('#board', (c) => c.getAttribute('aria-label')), '5 by 12 board, 1 piece placed');
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('the right button turns the carried piece and the middle one flips it, with no context menu', async () => {
    const page = await fresh();
    await page.evaluate(() => {
      window.menus = [];
      window.addEventListener('contextmenu', (e) => window.menus.push(e.defaultPrevented));
    });
    const cell = await cellPoint(page, 5, 2);
    await takeByButton(page, L);
    await page.mouse.move(cell.x, cell.y);
    const before = (await gameState(page)).orientations[L];
    await page.mouse.click(cell.x, cell.y, { button: 'right' });
    const turned = (await gameState(page)).orientations[L];
    assert.notEqual(turned, before);
    await page.mouse.click(cell.x, cell.y, { button: 'middle' });
    const flipped = (await gameState(page)).orientations[L];
    assert.notEqual(flipped, turned);
    const state = await gameState(page);
    assert.equal(state.carrying, true);
    assert.equal(state.placedCount, 0);
    // A left press right of the board, on the drop zone, gives the piece back.
    const zone = await page.$eval('#dropzone', (z) => {
      const r = z.getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    });
    await page.mouse.move(zone.x, zone.y);
    await page.mouse.click(zone.x, zone.y);
    const given = await gameState(page);
    assert.deepEqual([given.carrying, given.placed[L], given.buttonDown[L]], [false, false, false]);
    // Every context menu the right button raised was refused.
    const menus = await page.evaluate(() => window.menus);
    assert.ok(menus.length >= 1);
    assert.ok(menus.every((refused) => refused));
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test("the keys take a piece by its letter, move it and put it down; Escape gives one back", async () => {
    const page = await fresh();
    await page.focus('#board');
    await page.keyboard.press('x');
    let state = await gameState(page);
    assert.deepEqual([state.carrying, state.current], [true, X]);
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('Enter');
    state = await gameState(page);
    assert.equal(state.placed[X], true);
    // The board's middle is (6, 2) on 5 x 12: one to the left, the X lies on (5, 2).
    await drawn(page);
    assert.deepEqual(await pixelAt(page, await cellPoint(page, 5, 2)), Black);
    await page.keyboard.press('l');
    await page.keyboard.press('Escape');
    state = await gameState(page);
    assert.deepEqual([state.carrying, state.placed[L], state.placedCount], [false, false, 1]);
    // After a piece's button, the keys still reach the board: the first
    // arrow shows the I in the middle, two more take it up to the top row,
    // clear of the X, and Return puts it down.
    await takeByButton(page, I);
    for (let i = 0; i < 3; ++i) await page.keyboard.press('ArrowUp');
    await page.keyboard.press('Enter');
    state = await gameState(page);
    assert.deepEqual([state.carrying, state.placed[I], state.placedCount], [false, true, 2]);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('Undo and Redo, from the Play menu and from the keys, take the move back and make it again', async () => {
    const page = await fresh();
    const cell = await cellPoint(page, 2, 2);
    await takeByButton(page, X);
    await page.mouse.move(cell.x, cell.y);
    await page.mouse.click(cell.x, cell.y);
    assert.equal((await gameState(page)).placed[X], true);
    assert.equal(await page.$eval('#item-undo', (i) => i.getAttribute('aria-disabled')), 'false');
    await menuItem(page, 'play', 'undo');
    let state = await gameState(page);
    assert.deepEqual([state.placed[X], state.canRedo], [false, true]);
    await drawn(page);
    assert.deepEqual(await pixelAt(page, cell), Silver);
    await page.keyboard.down('Control');
    await page.keyboard.press('y');
    state = await gameState(page);
    assert.equal(state.placed[X], true);
    await page.keyboard.press('z');
    await page.keyboard.up('Control');
    state = await gameState(page);
    assert.equal(state.placed[X], false);
    assert.equal(await page.$eval('#item-undo', (i) => i.getAttribute('aria-disabled')), 'true');
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('a piece that does not fit is not put down, and the status line says why', async () => {
    const page = await fresh();
    const corner = await cellPoint(page, 0, 0);
    await takeByButton(page, X);
    await page.mouse.move(corner.x, corner.y);
    await page.mouse.click(corner.x, corner.y);
    // The X's middle on the corner leaves two of its squares off the board.
    assert.equal((await gameState(page)).carrying, true);
    await page.keyboard.press('Enter');
    await settled(page);
    assert.equal(await page.$eval('#message', (m) => m.textContent), 'It does not fit here: it goes off the board');

    // Moves and a key in one task: the worker cannot have answered the first
    // move when the second comes, so the second is held back. It still counts
    // before the key, and the key has the last word.
    await page.evaluate(({ x, y }) => {
      const board = document.getElementById('board');
      const at = { clientX: x, clientY: y, bubbles: true };
      board.dispatchEvent(new MouseEvent('mousemove', at));
      board.dispatchEvent(new MouseEvent('mousemove', at));
      board.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter', code: 'Enter', bubbles: true }));
    }, corner);
    await settled(page);
    assert.equal(await page.$eval('#message', (m) => m.textContent), 'It does not fit here: it goes off the board');
    await page.close();
  });

  test('Hint first outlines where a piece goes, then puts it there', async () => {
    const page = await fresh();
    await menuItem(page, 'play', 'hint');
    await page.waitForFunction(() => window.fivora.state().hintShown);
    assert.equal((await gameState(page)).placedCount, 0);
    await menuItem(page, 'play', 'hint');
    await page.waitForFunction(() => window.fivora.state().placedCount === 1);
    assert.equal((await gameState(page)).hintShown, false);
    await page.keyboard.press('h');
    await page.waitForFunction(() => window.fivora.state().hintShown);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('the Grid menu changes the board once the player says yes, and Solve fills it', async () => {
    const page = await fresh();
    await menuItem(page, 'grid', 'grid3');
    await answer(page, 'cancel');
    assert.equal((await gameState(page)).board, '5x12');
    await menuItem(page, 'grid', 'grid3');
    await answer(page, 'ok');
    let state = await gameState(page);
    assert.deepEqual([state.board, state.rows, state.cols], ['6x10', 6, 10]);
    assert.equal(await page.$eval('#item-grid3', (i) => i.getAttribute('aria-checked')), 'true');
    assert.equal(await page.$eval('#item-grid2', (i) => i.getAttribute('aria-checked')), 'false');
    await menuItem(page, 'play', 'solve');
    await page.waitForFunction(() => window.fivora.state().placedCount === 12);
    assert.match(await page.evaluate(() => window.fivora.noteText()), /^Solved: solution \d+ of 2,339$/);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('every item of the Grid menu gives its board: its size, its holes, its name and its check', async () => {
    const page = await fresh();
    // The holes each board is defined with, as (col, row).
    const boards = [
      ['grid0', '3x20', 3, 20, []],
      ['grid1', '4x15', 4, 15, []],
      ['grid2', '5x12', 5, 12, []],
      ['grid3', '6x10', 6, 10, []],
      ['grid4', '8x8c', 8, 8, [[3, 3], [4, 3], [3, 4], [4, 4]]],
      ['grid5', '8x8n', 8, 8, [[0, 0], [7, 0], [0, 7], [7, 7]]],
      ['grid6', '8x8f', 8, 8, [[1, 1], [6, 1], [1, 6], [6, 6]]],
      ['holes', '', 8, 8, []],
    ];
    for (const [item, name, rows, cols, holes] of boards) {
      await menuItem(page, 'grid', item);
      await answer(page, 'ok');
      const state = await gameState(page);
      assert.deepEqual([state.board, state.rows, state.cols, state.placedCount], [name, rows, cols, 0], item);
      assert.equal(state.choosingHoles, item === 'holes', item);
      assert.equal(await page.$eval('#board', (c) => c.getAttribute('aria-label')), `${rows} by ${cols} board, 0 pieces placed`);
      const checked = await page.$$eval('[id^="item-grid"], #item-holes',
        (is) => is.filter((i) => i.getAttribute('aria-checked') === 'true').map((i) => i.id));
      assert.deepEqual(checked, [`item-${item}`]);
      // The canvas is laid out for the board: its far corner is drawn.
      await drawn(page);
      assert.equal((await pixelAt(page, await cellPoint(page, cols - 1, rows - 1)))[3], 255, item);
      if (item === 'holes') {
        assert.equal(await page.evaluate(() => window.fivora.noteText()), 'Choose 4 holes: 4 left');
        continue;
      }
      const text = await boardText(page);
      const want = Array.from({ length: rows }, (_, r) => Array.from({ length: cols }, (_, c) => (holes.some(([hc, hr]) => hc === c && hr === r) ? '#' : '.')).join(''));
      assert.equal(text, `${want.join('\n')}\n`, item);
      // A board fivora-solve takes: 60 open squares.
      const native = solveNative(['count', `${rows}x${cols}`, '-'], text);
      assert.equal(native.status, 0, `${item}: ${native.err}`);
    }
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('holes of the player\'s choice: four clicks make four holes, and the status line counts the solutions', async () => {
    const page = await fresh();
    await menuItem(page, 'grid', 'holes');
    await answer(page, 'ok');
    assert.equal(await page.evaluate(() => window.fivora.noteText()), 'Choose 4 holes: 4 left');
    assert.equal(await page.$eval('#item-holes', (i) => i.getAttribute('aria-checked')), 'true');
    const holes = [[1, 1], [6, 1], [1, 6], [6, 6]];
    for (const [c, r] of holes) {
      const p = await cellPoint(page, c, r);
      await page.mouse.click(p.x, p.y);
    }
    await drawn(page);
    // The holes of the named board with four holes: the same count of solutions.
    assert.equal(await page.evaluate(() => window.fivora.noteText()), '188 solutions');
    assert.equal((await gameState(page)).boardKey, '8x8/0042000000004200');
    // A hole shows the page's face, not the board's silver.
    assert.deepEqual(await pixelAt(page, await cellPoint(page, 1, 1)), Face);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('a hole moved while the table of the board it left is built: only the last board\'s table is built', async () => {
    const page = await fresh();
    await menuItem(page, 'grid', 'holes');
    await answer(page, 'ok');
    for (const [c, r] of [[1, 1], [6, 1], [1, 6]]) {
      const p = await cellPoint(page, c, r);
      await page.mouse.click(p.x, p.y);
    }
    await settled(page);
    const before = await page.evaluate(() => window.fivora.tablesBuilt());
    // In one task: a fourth hole, taken back, and another in its place; each
    // set of four holes is a board whose solutions the status line counts.
    const [fourth, other] = [await cellPoint(page, 6, 6), await cellPoint(page, 5, 5)];
    await page.evaluate((a, b) => {
      const board = document.getElementById('board');
      const press = ({ x, y }) => board.dispatchEvent(new MouseEvent('mousedown', { clientX: x, clientY: y, bubbles: true, button: 0 }));
      press(a);
      press(a);
      press(b);
    }, fourth, other);
    await drawn(page);
    // The hole where the last press put it, and none where it was taken back.
    assert.deepEqual(await pixelAt(page, other), Face);
    assert.notDeepEqual(await pixelAt(page, fourth), Face);
    assert.match(await page.evaluate(() => window.fivora.noteText()), /^([\d,]+ solutions?|No solution: move a hole)$/);
    assert.equal(await page.evaluate(() => window.fivora.tablesBuilt()), before + 1);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('the daily challenge opens with its day in the status line', async () => {
    const page = await fresh();
    await menuItem(page, 'play', 'daily');
    await page.waitForFunction(() => window.fivora.state().daily !== '');
    const state = await gameState(page);
    assert.match(state.daily, /^\d{4}-\d{2}-\d{2}$/);
    assert.equal(await page.$eval('#challenge', (c) => c.textContent), `Daily ${state.daily}: ${state.challenge}`);
    assert.equal(await page.evaluate(() => decodeURIComponent(location.hash)), `#${state.challenge}`);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test("the solver searches on the worker: the page runs on while the board's table is built", async () => {
    const page = await fresh();
    // 8 x 8 without corners has the largest table: a few hundred milliseconds to build.
    await menuItem(page, 'grid', 'grid5');
    await answer(page, 'ok');
    assert.equal((await gameState(page)).board, '8x8n');
    await menuItem(page, 'play', 'solve');
    const stillBusy = await page.evaluate(async () => {
      const busy = () => document.body.classList.contains('busy');
      const before = busy();
      await new Promise((r) => setTimeout(r, 10));
      return [before, busy(), window.fivora.state().placedCount];
    });
    assert.deepEqual(stillBusy, [true, true, 0]);
    await page.waitForFunction(() => window.fivora.state().placedCount === 12);
    assert.equal(await page.$eval('body', (b) => b.classList.contains('busy')), false);
    assert.match(await page.evaluate(() => window.fivora.noteText()), /^Solved: solution \d+ of 2,170$/);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('a table is built while the player plays: moves are answered before the build ends', async () => {
    // Each table's answer is held until the test lets it go, so that a
    // build quicker than the moves cannot end before they are answered.
    const holding = await serveSite(undefined, { rewrite: { '/builder.js': (text) => heldBuilds + text } });
    const page = await openPage(site.browser, holding.url);
    try {
      await menuItem(page, 'play', 'ways');
      await releaseBuild(page);
      await settled(page);
      await menuItem(page, 'grid', 'grid5');
      await page.waitForSelector('dialog[open]');
      await page.click('dialog[open] button[value="ok"]');
      // The new board's answer, then a piece taken by its letter and turned,
      // each answered while its table, the largest, is still being built.
      const during = await page.evaluate(async () => {
        const f = window.fivora;
        const until = async (ok) => { while (!ok()) await new Promise((r) => setTimeout(r, 1)); };
        await until(() => f.state().board === '8x8n');
        const seen = [f.building()];
        const key = (k) => document.dispatchEvent(new KeyboardEvent('keydown', { key: k, bubbles: true }));
        key('i');
        await until(() => f.state().carrying);
        seen.push(f.building());
        const turned = f.state().orientations[1];
        key('r');
        await until(() => f.state().orientations[1] !== turned);
        seen.push(f.building());
        return seen;
      });
      assert.deepEqual(during, [true, true, true]);
      await releaseBuild(page);
      await settled(page);
      assert.equal(await page.evaluate(() => window.fivora.building()), false);
      assert.match(await page.evaluate(() => window.fivora.noteText()), /^[\d,]+ ways to finish$/);
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
      await holding.close();
    }
  });

  test('a challenge of another board waits for that board\'s table while other commands come', async () => {
    // The table's answer is held until the commands are answered: however
    // fast the machine, they come while it is built.
    const holding = await serveSite(undefined, { rewrite: { '/builder.js': (text) => heldBuilds + text } });
    const page = await openPage(site.browser, holding.url);
    try {
      await menuItem(page, 'play', 'code');
      await page.waitForSelector('dialog[open] input');
      await page.type('dialog[open] input', '8x8n-expert-31');
      await page.click('dialog[open] button[value="ok"]');
      await page.waitForFunction(() => !document.querySelector('dialog'));
      // Commands the session answers without asking for any table, each answered before the next.
      for (const shown of [true, false]) {
        await menuItem(page, 'play', 'letters');
        await page.waitForFunction((on) => window.fivora.state().showLetters === on, {}, shown);
      }
      // They left the build going, and the challenge waiting for it.
      assert.equal(await page.evaluate(() => window.fivora.building()), true);
      let state = await page.evaluate(() => window.fivora.state());
      assert.deepEqual([state.challenge, state.board], ['', '5x12']);
      await releaseBuild(page);
      await settled(page);
      state = await gameState(page);
      assert.deepEqual([state.challenge, state.board, state.showLetters], ['8x8n-expert-31', '8x8n', false]);
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
      await holding.close();
    }
  });

  test('a table build that fails says the solver ran out of memory, and another board builds again', async () => {
    // The building worker's module aborts, as it does when its memory cannot grow, on every 8 x 8 board.
    const failing = await serveSite(undefined, {
      rewrite: {
        '/builder.js': (text) => text.replace('const found = ',
          "if (key.startsWith('8x8')) throw new WebAssembly.RuntimeError('Aborted(OOM)');\n    const found = "),
      },
    });
    const page = await openPage(site.browser, failing.url);
    await menuItem(page, 'grid', 'grid5');
    await answer(page, 'ok');
    await menuItem(page, 'play', 'solve');
    await page.waitForFunction(() => !document.body.classList.contains('busy'));
    await settled(page);
    assert.equal(await page.evaluate(() => window.fivora.noteText()), 'The solver ran out of memory');
    assert.equal((await gameState(page)).placedCount, 0);
    await menuItem(page, 'grid', 'grid3');
    await answer(page, 'ok');
    await menuItem(page, 'play', 'solve');
    await page.waitForFunction(() => window.fivora.state().placedCount === 12);
    assert.match(await page.evaluate(() => window.fivora.noteText()), /^Solved: solution \d+ of 2,339$/);
    assert.deepEqual(page.errors, []);
    await page.close();
    await failing.close();
  });

  test('a building worker that cannot start fails the build: Solve says so, and the page is not left busy', async () => {
    const broken = await serveSite(undefined, { rewrite: { '/builder.js': () => "throw new Error('no builder here');\n" } });
    const page = await openPage(site.browser, broken.url);
    // The idle worker hired after the start fails first; the build hires another.
    await new Promise((r) => setTimeout(r, 1500));
    for (let i = 0; i < 2; ++i) {
      await menuItem(page, 'play', 'solve');
      await page.waitForFunction(() => !document.body.classList.contains('busy'));
      await settled(page);
      assert.equal(await page.evaluate(() => window.fivora.noteText()), 'The solver ran out of memory');
      assert.equal((await gameState(page)).placedCount, 0);
    }
    await page.close();
    await broken.close();
  });

  test('Solutions found on a board whose table is not built yet waits for its build and says of how many', async () => {
    const page = await fresh();
    assert.equal((await gameState(page)).board, '5x12');
    const before = await page.evaluate(() => window.fivora.tablesBuilt());
    await menuItem(page, 'play', 'solutions');
    await page.waitForSelector('dialog[open]');
    assert.deepEqual(await page.$$eval('dialog[open] p', (ps) => ps.map((p) => p.textContent)),
      ['0 of 1,010 found', 'Best time: none yet']);
    // Built by the building worker, as every table is.
    assert.equal(await page.evaluate(() => window.fivora.tablesBuilt()), before + 1);
    await page.click('dialog[open] button[value="close"]');
    await page.waitForFunction(() => !document.querySelector('dialog'));
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('a piece carried while the worker builds a table shows where the mouse went meanwhile', async () => {
    const page = await fresh();
    await menuItem(page, 'grid', 'grid5');
    await answer(page, 'ok');
    await menuItem(page, 'play', 'ways');
    const cell = await cellPoint(page, 3, 3);
    await takeByButton(page, X);
    await page.mouse.move(cell.x, cell.y);
    await drawn(page);
    const state = await gameState(page);
    assert.deepEqual([state.waysToFinish, state.carrying, state.current], [true, true, X]);
    assert.equal(await page.$eval('#message', (m) => m.textContent), 'Manipulate the pentomino : 0 : Croix');
    assert.deepEqual(await pixelAt(page, cell), Black);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('a challenge link opens the challenge, the status line shows its code and the address follows the board', async () => {
    const code = '6x10-hard-48213';
    const page = await openPage(site.browser, `${site.url}#${code}`);
    const state = await gameState(page);
    assert.equal(state.challenge, code);
    assert.equal(await page.evaluate(() => location.hash), `#${code}`);
    assert.deepEqual([state.rows, state.cols], [6, 10]);
    // The canvas is laid out for the challenge's board: its far corner is drawn.
    await drawn(page);
    assert.equal((await pixelAt(page, await cellPoint(page, 9, 5)))[3], 255);
    // Hard leaves eight pieces to place: four are locked.
    const locked = [...Array(12).keys()].filter((n) => (state.locked >> n) & 1);
    assert.equal(locked.length, 4);
    assert.equal(state.placedCount, 4);
    assert.equal(await page.$eval('#challenge', (c) => c.textContent), `Challenge ${code}`);
    assert.equal(await page.$$eval('#pieces button.locked', (bs) => bs.length), 4);
    // A locked piece stays where it is, and the status line says why.
    await page.click(`#pieces button:nth-child(${locked[0] + 1})`);
    await settled(page);
    assert.match(await page.$eval('#message', (m) => m.textContent), /is locked: it belongs to the challenge$/);
    // Another board ends the challenge, and the address with it.
    await menuItem(page, 'grid', 'grid2');
    await answer(page, 'ok');
    assert.equal(await page.evaluate(() => location.hash), '');
    assert.equal(await page.$eval('#challenge', (c) => c.hidden), true);
    // A new challenge puts its own code in the address.
    await menuItem(page, 'play', 'newChallenge');
    await answer(page, 'ok');
    await page.waitForFunction(() => window.fivora.state().challenge !== '');
    const made = (await gameState(page)).challenge;
    assert.match(made, /^5x12-easy-\d+$/);
    assert.equal(await page.evaluate(() => decodeURIComponent(location.hash)), `#${made}`);
    // A code typed in the address while the page is open opens that one.
    await page.evaluate((c) => { location.hash = c; }, code);
    await page.waitForFunction((c) => window.fivora.state().challenge === c, {}, code);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('a link with no challenge code in it says what is wrong and leaves the board', async () => {
    const page = await openPage(site.browser, `${site.url}#6x10-tough-1`);
    assert.equal(await page.evaluate(() => window.fivora.noteText()),
      '"6x10-tough-1" is no challenge code: the level is easy, medium, hard or expert');
    assert.equal((await gameState(page)).board, '5x12');
    assert.equal(await page.evaluate(() => location.hash), '');
    await page.close();
  });

  describe('a hostile paste is text, never markup', () => {
    const hostile = '<img src=x onerror="window.__ran=1">';
    // One line of 36 characters: read as a board of 1 x 36 squares, and refused.
    const expected = 'Paste board: 1x36 is no board: at most 20 squares a side and 64 in all';

    async function check(page) {
      await page.waitForFunction((e) => window.fivora.noteText() === e, {}, expected);
      await new Promise((r) => setTimeout(r, 200));
      assert.equal(await page.evaluate(() => window.__ran), undefined);
      assert.equal(await page.$$eval('img:not(#splash)', (imgs) => imgs.length), 0);
      assert.equal(await page.$eval('#note', (n) => n.children.length), 0);
      assert.equal((await gameState(page)).placedCount, 0);
      assert.deepEqual(page.errors, []);
    }

    test('typed into the Paste board dialog', async () => {
      const page = await fresh();
      await menuItem(page, 'play', 'paste');
      await page.waitForSelector('dialog[open] textarea');
      await page.type('dialog[open] textarea', hostile);
      await answer(page, 'ok');
      await check(page);
      await page.close();
    });

    test('pasted from the clipboard over the board', async () => {
      const page = await fresh();
      await page.focus('#board');
      await page.evaluate((text) => {
        const data = new DataTransfer();
        data.setData('text/plain', text);
        document.getElementById('board').dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true }));
      }, hostile);
      await check(page);
      await page.close();
    });
  });

  test('a link holding markup is a code error in the status line, and runs nothing', async () => {
    const hostile = '<img src=x onerror="window.__ran=1">';
    const page = await openPage(site.browser, `${site.url}#${encodeURIComponent(hostile)}`);
    assert.equal(await page.evaluate(() => window.fivora.noteText()),
      `"${hostile}" is no challenge code: expected BOARD-LEVEL-SEED, such as 6x10-hard-48213`);
    await new Promise((r) => setTimeout(r, 200));
    assert.equal(await page.evaluate(() => window.__ran), undefined);
    assert.equal(await page.$$eval('img:not(#splash)', (imgs) => imgs.length), 0);
    assert.equal(await page.evaluate(() => location.hash), '');
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('a board copied as text and pasted back is the same board', async () => {
    const page = await fresh();
    await menuItem(page, 'play', 'solve');
    await page.waitForFunction(() => window.fivora.state().placedCount === 12);
    const text = await boardText(page);
    assert.match(text, /^([FILNPTUVWXYZ]{12}\n){5}$/);
    await menuItem(page, 'play', 'restart');
    assert.equal((await gameState(page)).placedCount, 0);
    await menuItem(page, 'play', 'paste');
    await page.waitForSelector('dialog[open] textarea');
    await page.$eval('dialog[open] textarea', (t, v) => { t.value = v; }, text);
    await answer(page, 'ok');
    assert.equal((await gameState(page)).placedCount, 12);
    assert.match(await page.evaluate(() => window.fivora.noteText()), /^Solved: solution \d+ of 1,010$/);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  describe('the board is crisp at every pixel ratio', () => {
    for (const ratio of [1, 1.5, 2, 3]) {
      test(`at ${ratio}`, async () => {
        const page = await fresh({ width: 800, height: 600, deviceScaleFactor: ratio });
        const sizes = await page.$eval('#board', (c) => [c.width, c.height, c.getBoundingClientRect().width, c.getBoundingClientRect().height]);
        assert.equal(sizes[0], Math.round(sizes[2] * ratio));
        assert.equal(sizes[1], Math.round(sizes[3] * ratio));
        // A row of device pixels across the board and its frame: only the
        // board's own colours, none blended at an edge.
        const colours = await page.evaluate(() => {
          const canvas = document.getElementById('board');
          const { originY, cell } = window.fivora.layout();
          const ratio = canvas.width / canvas.getBoundingClientRect().width;
          const y = Math.floor((originY + cell / 2) * ratio);
          const data = canvas.getContext('2d').getImageData(0, y, canvas.width, 1).data;
          const seen = new Set();
          for (let i = 0; i < data.length; i += 4) seen.add(data.slice(i, i + 4).join(','));
          return [...seen];
        });
        assert.deepEqual(colours.sort(), ['0,0,0,0', '0,0,255,255', '192,192,192,255'].sort());
        await page.close();
      });
    }
  });
});
