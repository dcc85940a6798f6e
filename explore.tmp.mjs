import { serveSite, launchBrowser, openPage, cellPoint } from './tests/support/page.mjs';
const site = await serveSite();
const browser = await launchBrowser();
for (const [w, h, s, name] of [[1280, 800, 1, 'desk'], [360, 640, 3, 'phone']]) {
  const page = await openPage(browser, site.url + '#6x10-hard-48213', { width: w, height: h, deviceScaleFactor: s });
  await page.waitForFunction(() => window.fivora.state().challenge !== '');
  await page.click('#menu-play'); await page.click('#item-letters');
  await page.click('#menu-play'); await page.click('#item-ways');
  const buttons = await page.$$('#pieces button');
  const free = (await page.evaluate(() => window.fivora.state())).placed.indexOf(false);
  await buttons[free].click();
  const c = await cellPoint(page, 4, 3);
  await page.mouse.move(c.x, c.y);
  await page.evaluate(() => window.fivora.settled()); await new Promise(r => setTimeout(r, 100));
  await page.screenshot({ path: `/tmp/shot-${name}.png` });
  await page.click('#menu-play');
  console.log(await page.$$eval('[aria-expanded=true]', es => es.map(e => e.id)));
  await page.screenshot({ path: `/tmp/shot-${name}-menu.png` });
  console.log(name, page.errors);
}
await browser.close(); await site.close();
