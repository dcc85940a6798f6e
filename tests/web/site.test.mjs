// The site around the game: its policy keeps the page to its own files, it plays offline once visited, it speaks four languages, it plays by touch.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { Phone, cellPoint, copiedSite, drag, gameState, liftOf, menuItem, nextBuild, openPage, pixelAt, settled, tap, underServiceWorker, useSite } from '../support/page.mjs';

const X = 0;

const site = useSite();

// Every request the page and its worker make. Watched, not intercepted: with
// interception on, Chromium stalls the worker's fetch of the module.
function watchRequests(page) {
  const seen = [];
  page.on('request', (request) => seen.push(request.url()));
  return seen;
}

describe("the page's policy", () => {
  test('the page loads and plays asking nothing of another site and breaching nothing', async () => {
    let requests;
    const page = await openPage(site.browser, site.url, { prepare: (p) => { requests = watchRequests(p); } });
    const cell = await cellPoint(page, 2, 2);
    await (await page.$$('#pieces button'))[X].click();
    await page.mouse.move(cell.x, cell.y);
    await page.mouse.click(cell.x, cell.y);
    assert.equal((await gameState(page)).placed[X], true);
    const origin = new URL(site.url).origin;
    assert.ok(requests.some((u) => u.endsWith('/fivora.wasm')), 'the module is among the requests seen');
    assert.deepEqual(requests.filter((u) => new URL(u).origin !== origin), []);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('a script written into the page is refused, and the refusal reported', async () => {
    const page = await openPage(site.browser, site.url);
    const ran = await page.evaluate(async () => {
      const script = document.createElement('script');
      script.textContent = 'window.injected = true;';
      document.body.append(script);
      await new Promise((r) => setTimeout(r, 50));
      return window.injected === true;
    });
    assert.equal(ran, false);
    assert.ok(page.errors.some((e) => /policy breached: script-src/.test(e)), page.errors.join('\n'));
    await page.close();
  });
});

// Puts the X down on the board by its button and a click; true once it lies there.
async function playX(page) {
  const cell = await cellPoint(page, 2, 2);
  await (await page.$$('#pieces button'))[X].click();
  await page.mouse.move(cell.x, cell.y);
  await page.mouse.click(cell.x, cell.y);
  return (await gameState(page)).placed[X];
}

describe('offline and installable', () => {
  test('once visited, the page loads and plays with the network off', async () => {
    const context = await site.browser.createBrowserContext();
    const page = await openPage(context, site.url);
    await underServiceWorker(page);
    await page.setOfflineMode(true);
    await page.reload({ waitUntil: 'load' });
    await page.waitForSelector('body.ready');
    assert.equal(await playX(page), true);
    // The solver too: its table is built by a worker whose script comes from the cache.
    await menuItem(page, 'play', 'ways');
    await settled(page);
    assert.match(await page.evaluate(() => window.fivora.noteText()), /^[\d,]+ ways? to finish$|^No way to finish: take a piece off$/);
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test('the manifest names the app, starts it standalone and its icons are served', async () => {
    const page = await openPage(site.browser, site.url);
    const manifest = await page.evaluate(async () => {
      const link = document.querySelector('link[rel="manifest"]');
      return (await fetch(link.href)).json();
    });
    assert.equal(manifest.name, 'Fivora');
    assert.equal(manifest.display, 'standalone');
    assert.equal(manifest.start_url, './');
    assert.ok(manifest.theme_color);
    const sizes = [];
    for (const icon of manifest.icons.filter((i) => i.type === 'image/png')) {
      const size = await page.evaluate(async (src) => {
        const image = new Image();
        image.src = src;
        await image.decode();
        return [image.naturalWidth, image.naturalHeight];
      }, icon.src);
      assert.equal(`${size[0]}x${size[1]}`, icon.sizes);
      sizes.push(size[0]);
    }
    assert.ok(sizes.includes(192) && sizes.includes(512), `icons of ${sizes}`);
    await page.close();
  });

  test('a new build replaces the old on the next visit, and the old cache goes', async () => {
    // A copy of the site, changed as a new build changes it: another page and another cache name.
    const copy = await copiedSite();
    const context = await site.browser.createBrowserContext();
    try {
      const page = await openPage(context, copy.url);
      await underServiceWorker(page);
      const first = await page.evaluate(() => caches.keys());
      assert.equal(first.length, 1);
      await nextBuild(copy.dir);
      // The visit after the build: still the old page, while the new worker takes over.
      await page.reload({ waitUntil: 'load' });
      assert.equal(await page.title(), 'Fivora');
      await page.waitForFunction(async () => (await caches.keys()).join() === 'fivora-next', { polling: 100 });
      await page.reload({ waitUntil: 'load' });
      await page.waitForSelector('body.ready');
      assert.equal(await page.title(), 'Fivora next');
      assert.deepEqual(page.errors, []);
    } finally {
      await context.close();
      await copy.close();
    }
  });
});

// A page whose browser speaks the languages given, in a context of its own, so
// the choice it keeps stays there.
async function speaking(tags) {
  const context = await site.browser.createBrowserContext();
  const page = await openPage(context, site.url, {
    prepare: (p) => p.evaluateOnNewDocument((list) => {
      Object.defineProperty(navigator, 'languages', { get: () => list });
    }, tags),
  });
  return { page, context };
}

const menuCaptions = (page) => page.$$eval('.menu-button', (bs) => bs.map((b) => b.textContent));

describe('four languages', () => {
  test("a browser speaking French gets French menus, notes and names; Help > Language switches to German and keeps it", async () => {
    const { page, context } = await speaking(['fr-FR', 'fr', 'en']);
    assert.deepEqual(await menuCaptions(page), ['Grille', 'Manipuler', 'Jouer', 'Aide']);
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'fr');
    assert.equal(await page.$eval('#board', (c) => c.getAttribute('aria-label')), 'Plateau de 5 sur 12, 0 pièce posée');
    // The page's own words too, and How to play with the desktop's bold words as bold.
    assert.equal(await page.$eval('#pieces', (p) => p.getAttribute('aria-label')), 'Pièces');
    await page.click('#menu-help');
    await page.click('#item-howToPlay');
    await page.waitForSelector('dialog[open]');
    const headings = await page.$$eval('dialog[open] h3', (hs) => hs.map((h) => h.textContent));
    assert.ok(headings.includes('Au toucher'), headings.join());
    assert.equal(await page.$eval('dialog[open] .text', (t) => /<\/?b>/.test(t.textContent)), false);
    assert.ok((await page.$$('dialog[open] p b')).length > 0);
    await page.click('dialog[open] button[value="close"]');
    await page.waitForFunction(() => !document.querySelector('dialog'));
    // A piece that does not fit says why, in French. The board is measured
    // once the worker has answered, the saved game read and laid out.
    await settled(page);
    await (await page.$$('#pieces button'))[X].click();
    await settled(page);
    const cell = await cellPoint(page, 0, 0);
    await page.mouse.move(cell.x, cell.y);
    await page.mouse.click(cell.x, cell.y);
    await page.keyboard.press('Enter');
    await settled(page);
    assert.equal(await page.$eval('#message', (m) => m.textContent), 'Elle ne tient pas ici\u00a0: elle dépasse du plateau');
    await page.keyboard.press('Escape');

    await page.click('#menu-help');
    await page.click('#item-language');
    await page.waitForSelector('dialog[open]');
    const options = await page.$$eval('dialog[open] label', (ls) => ls.map((l) => l.textContent.trim()));
    assert.deepEqual(options, ['Système', 'English', 'Français', 'Deutsch', 'Español']);
    await page.click('dialog[open] input[value="3"]');
    await page.click('dialog[open] button[value="ok"]');
    await page.waitForFunction(() => document.documentElement.lang === 'de');
    const german = ['Brett', 'Teil', 'Spiel', 'Hilfe'];
    assert.deepEqual(await menuCaptions(page), german);
    // The menus built anew still run their commands: the second hint puts a piece down.
    for (let i = 0; i < 2; i++) {
      await page.click('#menu-play');
      await page.click('#item-hint');
      await settled(page);
    }
    assert.equal((await gameState(page)).placedCount, 1);

    // The next visit keeps German, whatever the browser speaks.
    await page.reload({ waitUntil: 'load' });
    await page.waitForSelector('body.ready');
    assert.deepEqual(await menuCaptions(page), german);
    assert.deepEqual(page.errors, []);
    await context.close();
  });

  test('a browser speaking no language the game knows gets English', async () => {
    const { page, context } = await speaking(['ja-JP', 'ja']);
    assert.deepEqual(await menuCaptions(page), ['Grid', 'Manipulate', 'Play', 'Help']);
    assert.equal(await page.$eval('#board', (c) => c.getAttribute('aria-label')), '5 by 12 board, 0 pieces placed');
    await context.close();
  });
});

const Black = [0, 0, 0, 255];
const L = 8;

const phone = () => openPage(site.browser, site.url, { prepare: (p) => p.emulate(Phone) });

describe('by touch on a phone', () => {
  test('the page fits 360 by 640 with pieces and buttons large enough to touch', async () => {
    const page = await phone();
    const fit = await page.evaluate(() => {
      const inside = (e) => {
        const r = e.getBoundingClientRect();
        return r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight;
      };
      const sizes = (sel) => [...document.querySelectorAll(sel)].map((e) => e.getBoundingClientRect()).map((r) => Math.min(r.width, r.height));
      return {
        width: document.documentElement.scrollWidth,
        board: inside(document.getElementById('board')),
        actions: [...document.querySelectorAll('#actions button')].every(inside),
        pieces: [...document.querySelectorAll('#pieces button')].every(inside),
        smallest: Math.min(...sizes('#pieces button'), ...sizes('#actions button'), ...sizes('.menu-button')),
        cell: window.fivora.layout().cell,
      };
    });
    assert.equal(fit.width, 360);
    assert.deepEqual([fit.board, fit.actions, fit.pieces], [true, true, true]);
    assert.ok(fit.smallest >= 44, `smallest target ${fit.smallest}px`);
    assert.ok(fit.cell >= 24, `cells of ${fit.cell}px`);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('a tapped piece is dragged above the finger and put down where the finger lifts; Undo and Redo buttons', async () => {
    const page = await phone();
    await tap(page, '#pieces button', X);
    assert.equal((await gameState(page)).current, X);
    const lift = await liftOf(page);
    const target = await cellPoint(page, 2, 2);
    const start = await cellPoint(page, 9, 4);
    await drag(page, start, { x: target.x, y: target.y + lift });
    let state = await gameState(page);
    assert.deepEqual([state.placed[X], state.carrying], [true, false]);
    for (const [c, r] of [[2, 1], [2, 3], [1, 2], [3, 2]]) assert.deepEqual(await pixelAt(page, await cellPoint(page, c, r)), Black);

    assert.equal(await page.$eval('#action-redo', (b) => b.disabled), true);
    await tap(page, '#action-undo');
    assert.equal((await gameState(page)).placed[X], false);
    await tap(page, '#action-redo');
    assert.equal((await gameState(page)).placed[X], true);

    // A finger on the placed X picks it up; dragged on and lifted, it lies in its new place.
    const next = await cellPoint(page, 6, 2);
    await drag(page, target, { x: next.x, y: next.y + lift }, async () => {
      // Held above the finger: the X's middle square over cell (6, 2), the finger a lift below it.
      assert.equal((await gameState(page)).carrying, true);
      assert.deepEqual(await pixelAt(page, next), Black);
    });
    state = await gameState(page);
    assert.deepEqual([state.placed[X], state.carrying, state.placedCount], [true, false, 1]);
    assert.deepEqual(await pixelAt(page, next), Black);
    assert.notDeepEqual(await pixelAt(page, target), Black);
    assert.deepEqual(page.errors, []);
    await page.close();
  });

  test('a tap on the carried piece turns it, the Flip button flips it, the Hint button gives a piece', async () => {
    const page = await phone();
    const lift = await liftOf(page);
    const spot = await cellPoint(page, 5, 2);
    await tap(page, '#pieces button', L);
    await drag(page, await cellPoint(page, 9, 4), { x: spot.x, y: spot.y + lift });
    assert.equal((await gameState(page)).placed[L], true);
    // A tap on the placed L picks it up, and it stays in hand.
    await page.touchscreen.tap(spot.x, spot.y);
    const before = await gameState(page);
    assert.deepEqual([before.carrying, before.current], [true, L]);
    // A tap on the carried piece turns it.
    await page.touchscreen.tap(spot.x, spot.y);
    let state = await gameState(page);
    assert.equal(state.carrying, true);
    assert.notEqual(state.orientations[L], before.orientations[L]);
    const turned = state.orientations[L];
    await tap(page, '#action-flip');
    state = await gameState(page);
    assert.equal(state.carrying, true);
    assert.notEqual(state.orientations[L], turned);

    await page.keyboard.press('Escape');
    await tap(page, '#action-hint');
    await tap(page, '#action-hint');
    assert.equal((await gameState(page)).placedCount, 1);
    assert.deepEqual(page.errors, []);
    await page.close();
  });
});
