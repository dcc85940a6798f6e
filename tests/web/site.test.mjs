// The site around the game: its policy keeps the page to its own files, it plays offline once visited, it speaks four languages, it plays by touch.
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { cellPoint, gameState, launchBrowser, openPage, serveSite, settled } from '../support/page.mjs';

const X = 0;

let site;
let browser;

before(async () => {
  site = await serveSite();
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await site?.close();
});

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
    const page = await openPage(browser, site.url, { prepare: (p) => { requests = watchRequests(p); } });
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
    const page = await openPage(browser, site.url);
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
