// Takes the README's pictures of the page: a game in progress in a desktop
// browser and on a phone held upright, each with a piece carried.
// Usage: node scripts/make-page-screenshots.mjs (after scripts/web).
import { mkdir } from 'node:fs/promises';
import { join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { cellPoint, drawn, launchBrowser, openPage, serveSite, settled } from '../tests/support/page.mjs';

const root = resolve(fileURLToPath(new URL('..', import.meta.url)));
const shots = [
  { file: 'docs/page-desktop.png', width: 1024, height: 640, deviceScaleFactor: 1, hints: 6, carried: [9, 2] },
  { file: 'docs/page-phone.png', width: 360, height: 640, deviceScaleFactor: 2, hints: 4, carried: [8, 2] },
];

const site = await serveSite();
const browser = await launchBrowser();
try {
  await mkdir(join(root, 'docs'), { recursive: true });
  for (const shot of shots) {
    const page = await openPage(browser, site.url, shot);
    // Hint twice puts a piece down: a game half played, the same every time.
    for (let i = 0; i < 2 * shot.hints; i++) {
      await page.keyboard.press('h');
      await settled(page);
    }
    await page.keyboard.press('x');
    await settled(page);
    const [col, row] = shot.carried;
    const at = await cellPoint(page, col, row);
    await page.mouse.move(at.x, at.y);
    await drawn(page);
    if (page.errors.length) throw new Error(page.errors.join('\n'));
    await page.screenshot({ path: join(root, shot.file) });
    console.log(`wrote ${shot.file}`);
    await page.close();
  }
} finally {
  await browser.close();
  await site.close();
}
