// Whole games by mouse, by keys and by touch on a phone: a solution of fivora-solve's laid piece by piece, and the find named.
import { before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import {
  Phone, boardText, cellPoint, drag, gameState, liftOf, openPage, settled, solveNative, tap, useSite,
} from '../support/page.mjs';

const site = useSite();

const lettersOf = (page) => page.$$eval('#pieces button', (bs) => bs.map((b) => b.getAttribute('aria-label')[0]));
const noteText = (page) => page.evaluate(() => window.fivora.noteText());
const grouped = (n) => n.toLocaleString('en-US');

// The squares of each letter in a board's text, as [col, row].
function cellsOf(text) {
  const cells = {};
  text.trim().split('\n').forEach((line, row) => [...line].forEach((ch, col) => {
    const letter = ch.toUpperCase();
    if (/[A-Z]/.test(letter)) (cells[letter] ||= []).push([col, row]);
  }));
  return cells;
}

// A shape by its squares, wherever it lies.
function shapeOf(cells) {
  const left = Math.min(...cells.map(([c]) => c));
  const top = Math.min(...cells.map(([, r]) => r));
  return cells.map(([c, r]) => `${c - left},${r - top}`).sort().join(' ');
}

// fivora-solve's distinct solutions of an empty board, by number.
function nativeSolutions(size) {
  const { status, out } = solveNative(['list', size]);
  assert.equal(status, 0);
  const solutions = new Map();
  for (const block of out.split(/^# /m).slice(1)) {
    const [number, ...lines] = block.trim().split('\n');
    solutions.set(Number(number), `${lines.join('\n')}\n`);
  }
  return solutions;
}

// Every orientation of every piece, learnt from the page itself on an empty
// 5 x 12 board: the squares it covers about the square under the pointer.
async function learnShapes(page) {
  const letters = await lettersOf(page);
  const shapes = letters.map(() => new Map());
  for (let n = 0; n < letters.length; n++) {
    await (await page.$$('#pieces button'))[n].click();
    for (const turn of [null, 'right', 'right', 'right', 'middle', 'right', 'right', 'right']) {
      const middle = await cellPoint(page, 6, 2);
      await page.mouse.move(middle.x, middle.y);
      if (turn) await page.mouse.click(middle.x, middle.y, { button: turn });
      const orientation = (await gameState(page)).orientations[n];
      if (shapes[n].has(orientation)) continue;
      // Some row of the middle column holds it whole, the long I upright too.
      for (let row = 0; row < 5 && !shapes[n].has(orientation); row++) {
        const at = await cellPoint(page, 6, row);
        await page.mouse.move(at.x, at.y);
        await page.mouse.click(at.x, at.y);
        if (!(await gameState(page)).placed[n]) continue;
        shapes[n].set(orientation, cellsOf(await boardText(page))[letters[n]].map(([c, r]) => [c - 6, r - row]));
        // Picked up where it lies, to be turned on.
        await page.keyboard.press(letters[n].toLowerCase());
      }
      assert.ok(shapes[n].has(orientation), `${letters[n]} in orientation ${orientation} went down nowhere`);
    }
    await page.keyboard.press('Escape');
    await settled(page);
  }
  return { letters, shapes };
}

// Each piece of a solution as the page lays it: its orientation and the
// square that goes under the pointer, with the squares about it.
function movesOf(solution, { letters, shapes }) {
  const cells = cellsOf(solution);
  return letters.map((letter, n) => {
    const target = cells[letter];
    const [orientation, around] = [...shapes[n]].find(([, s]) => shapeOf(s) === shapeOf(target));
    const dx = Math.min(...target.map(([c]) => c)) - Math.min(...around.map(([c]) => c));
    const dy = Math.min(...target.map(([, r]) => r)) - Math.min(...around.map(([, r]) => r));
    return { n, letter, orientation, col: dx, row: dy, around };
  });
}

// Turns the carried piece by the input's own turn and flip until it is in
// the orientation: three turns, a flip, three turns reach all eight.
async function turnTo(page, move, turn, flip) {
  for (const step of [turn, turn, turn, flip, turn, turn, turn]) {
    if ((await gameState(page)).orientations[move.n] === move.orientation) return;
    await step();
  }
  assert.equal((await gameState(page)).orientations[move.n], move.orientation);
}

// Each input puts one piece down as a player would.
const inputs = {
  async mouse(page, move) {
    await (await page.$$('#pieces button'))[move.n].click();
    const at = await cellPoint(page, move.col, move.row);
    await page.mouse.move(at.x, at.y);
    await turnTo(page, move,
      () => page.mouse.click(at.x, at.y, { button: 'right' }),
      () => page.mouse.click(at.x, at.y, { button: 'middle' }));
    await page.mouse.click(at.x, at.y);
  },

  // The piece pushed into the top left corner by the arrows, then counted out to its place.
  async keys(page, move, { rows, cols }) {
    await page.keyboard.press(move.letter.toLowerCase());
    await turnTo(page, move, () => page.keyboard.press('r'), () => page.keyboard.press('m'));
    for (let i = 0; i < cols; i++) await page.keyboard.press('ArrowLeft');
    for (let i = 0; i < rows; i++) await page.keyboard.press('ArrowUp');
    const left = Math.min(...move.around.map(([c]) => c));
    const top = Math.min(...move.around.map(([, r]) => r));
    for (let i = 0; i < move.col + left; i++) await page.keyboard.press('ArrowRight');
    for (let i = 0; i < move.row + top; i++) await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
  },

  // Taken by its button, turned by the buttons under the board, dragged
  // from the far end of the top row and lifted a lift below its place.
  async touch(page, move, { cols }) {
    await tap(page, '#pieces button', move.n);
    await turnTo(page, move, () => tap(page, '#action-rotate'), () => tap(page, '#action-flip'));
    const at = await cellPoint(page, move.col, move.row);
    const from = await cellPoint(page, move.col < cols / 2 ? cols - 1 : 0, 0);
    await drag(page, from, { x: at.x, y: at.y + (await liftOf(page)) });
  },
};

describe('a whole game', () => {
  const size = '5x12';
  let solutions;
  let learnt;

  before(async () => {
    solutions = nativeSolutions(size);
    const page = await openPage(site.browser, site.url);
    learnt = await learnShapes(page);
    await page.close();
  });

  // A solution of fivora-solve's list for each input, far apart in its order.
  const games = [['mouse', 1, {}], ['keys', 392, {}], ['touch', 1010, { prepare: (p) => p.emulate(Phone) }]];
  for (const [input, number, options] of games) {
    test(`by ${input}: solution ${number} laid piece by piece, and the status line names it`, async () => {
      const solution = solutions.get(number);
      const page = await openPage(site.browser, site.url, options);
      const board = await gameState(page);
      assert.equal(board.board, size);
      if (input === 'keys') await page.focus('#board');
      for (const move of movesOf(solution, learnt)) {
        await inputs[input](page, move, board);
        const state = await gameState(page);
        assert.deepEqual([state.placed[move.n], state.carrying], [true, false], `${input}: the ${move.letter}`);
      }
      assert.equal((await gameState(page)).placedCount, 12);
      assert.equal((await boardText(page)).toUpperCase(), solution);
      assert.equal(await noteText(page), `Solved: solution ${grouped(number)} of ${grouped(solutions.size)}, new! 1 found`);
      assert.deepEqual(page.errors, []);
      await page.close();
    });
  }
});
