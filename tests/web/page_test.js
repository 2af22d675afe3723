// The browser build played in Debian's headless Chromium, as a phone's browser would play it:
// the page served on the loopback address, the game reached by touch events alone, its progress
// kept across a reload, and level 1's walkthrough run inside the page with the same checks and
// the same state hash as the desktop's headless run.
//
// Usage: node page_test.js SITE_DIR DESKTOP_NEXTDOOR REPO_DIR OUT_DIR
// Exit status 0 when every check passed. Pictures from the browser go to OUT_DIR.
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const [site, desktop, repo, out] = process.argv.slice(2).map((p) => path.resolve(p));
if (!out) {
  console.error('usage: node page_test.js SITE_DIR DESKTOP_NEXTDOOR REPO_DIR OUT_DIR');
  process.exit(2);
}
fs.mkdirSync(out, { recursive: true });

const kinds = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
function serve() {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://page').pathname);
    const file = path.join(site, name === '/' ? 'index.html' : name);
    if (!file.startsWith(site + path.sep)) {
      res.writeHead(403);
      return res.end();
    }
    fs.readFile(file, (err, data) => {
      if (err) {
        res.writeHead(404);
        return res.end();
      }
      res.writeHead(200, { 'Content-Type': kinds[path.extname(file)] || 'application/octet-stream' });
      res.end(data);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures += 1;
  return ok;
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The game answers the page's questions (nd_page_query): the screen shown, where a control is.
async function query(page, what, target = '') {
  return page.evaluate((w, t) => {
    if (typeof Module === 'undefined' || !Module.calledRun) return '';
    return Module.ccall('nd_page_query', 'string', ['string', 'string'], [w, t]);
  }, what, target);
}

async function waitFor(page, what, target, wanted, seconds) {
  const end = Date.now() + seconds * 1000;
  let got = '';
  while (Date.now() < end) {
    got = await query(page, what, target);
    if (wanted(got)) return got;
    await sleep(100);
  }
  return null;
}

// A fraction of the screen as the canvas's CSS pixels, where a finger lands.
async function spot(page, fraction) {
  const [fx, fy] = fraction.split(' ').map(Number);
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { x: r.left, y: r.top, w: r.width, h: r.height };
  });
  return { x: box.x + fx * box.w, y: box.y + fy * box.h };
}

async function tapControl(page, target, what) {
  const at = await waitFor(page, 'where', target, (s) => s !== '', 10);
  if (!check(at !== null, `${what}: ${target} is shown`)) return false;
  await fingerTap(page, await spot(page, at));
  return true;
}

// A finger's tap: down, held for a few frames as a real touch is, and up.
async function fingerTap(page, p) {
  await page.touchscreen.touchStart(p.x, p.y);
  await sleep(80);
  await page.touchscreen.touchEnd();
}

async function picture(page, name) {
  await page.screenshot({ path: path.join(out, `web_${name}.png`) });
}

async function newPage(browser) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 720, hasTouch: true, isMobile: true });
  page.on('pageerror', (e) => console.log(`page error: ${e.message}`));
  return page;
}

// Splash, main menu, PLAY, the strip swiped, mission 1, the advert closed, dialog 1 closed: by
// touch alone. Then the same browser reloads the page and finds what the game stored.
async function playByTouch(browser, address) {
  const page = await newPage(browser);
  const loaded = Date.now();
  await page.goto(`${address}/index.html`);
  const splash = await waitFor(page, 'scene', '', (s) => s === 'Splash', 10);
  const firstFrame = (Date.now() - loaded) / 1000;
  check(splash !== null && firstFrame <= 3, `the splash shows ${firstFrame.toFixed(1)} s after the page was asked for (at most 3 s)`);
  await sleep(1500);
  await picture(page, '1_splash');
  check(await waitFor(page, 'scene', '', (s) => s === 'MainMenu', 20) !== null, 'the main menu follows the splash');
  await sleep(500);
  await picture(page, '2_main_menu');
  check((await query(page, 'pref', 'OneTimeOpen')) === '1', 'the first opening is stored (OneTimeOpen 1)');

  if (await tapControl(page, '/Canvas/btnPlay', 'PLAY')) {
    check(await waitFor(page, 'scene', '', (s) => s === 'LevelSelection', 10) !== null, 'PLAY leads to the level selection');
  }
  await sleep(500);
  // A finger drags the strip to the left and back: its cards move under it.
  const before = await waitFor(page, 'where', '/Canvas/Strip/Content/Level1', (s) => s !== '', 5);
  const strip = await waitFor(page, 'where', '/Canvas/Strip', (s) => s !== '', 5);
  if (check(before !== null && strip !== null, 'the strip and mission 1 are shown')) {
    const from = await spot(page, strip);
    await page.touchscreen.touchStart(from.x, from.y);
    for (let i = 1; i <= 10; ++i) {
      await page.touchscreen.touchMove(from.x - 30 * i, from.y);
      await sleep(16);
    }
    await page.touchscreen.touchEnd();
    await sleep(400);
    const moved = await query(page, 'where', '/Canvas/Strip/Content/Level1');
    check(moved === '' || Number(moved.split(' ')[0]) < Number(before.split(' ')[0]) - 0.05, 'a swipe moves the strip');
    await picture(page, '3_strip_swiped');
    await page.touchscreen.touchStart(from.x, from.y);
    for (let i = 1; i <= 20; ++i) {
      await page.touchscreen.touchMove(from.x + 30 * i, from.y);
      await sleep(16);
    }
    await page.touchscreen.touchEnd();
    await sleep(800);
  }
  if (await tapControl(page, '/Canvas/Strip/Content/Level1', 'mission 1')) {
    check(await waitFor(page, 'scene', '', (s) => s === 'GamePlay', 20) !== null, 'mission 1 opens level 1');
  }
  // An advert may stand before the level: its close control is tapped where the game drew it.
  const ad = await waitFor(page, 'ad', '', (s) => s !== '', 4);
  if (ad !== null) {
    await picture(page, '4_advert');
    await fingerTap(page, await spot(page, ad));
    check(await waitFor(page, 'ad', '', (s) => s === '', 5) !== null, 'a tap on its close control closes the advert');
  }
  const dialog = '/Levels/Level01/Dialogs/Dialouge1';
  if (check(await waitFor(page, 'shown', dialog, (s) => s === '1', 20) !== null, 'dialog 1 shows after the opening cutscene')) {
    await sleep(300);
    await picture(page, '5_dialog1');
    await tapControl(page, `${dialog}/btnClose`, 'dialog 1 OK');
    check(await waitFor(page, 'shown', dialog, (s) => s === '0', 5) !== null, 'a tap on OK closes dialog 1');
    await sleep(300);
    await picture(page, '6_level1');
  }
  // The page goes away mid-level and comes back: what was committed is there before the splash
  // has committed anything (the splash is still up).
  const firstOpen = await page.evaluate(() => window.localStorage.length);
  check(firstOpen > 0, `the browser's storage holds the game's files (${firstOpen})`);
  await page.reload();
  check(await waitFor(page, 'scene', '', (s) => s === 'Splash', 10) !== null, 'the reloaded page shows the splash');
  check((await query(page, 'pref', 'OneTimeOpen')) === '1', 'after a reload the stored progress is there (OneTimeOpen 1)');
  await page.close();
}

// Level 1's walkthrough inside the page, against the desktop's headless run of the same script.
async function walkthroughInPage(browser, address) {
  const script = 'level01_win.nds';
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'nd-web-desktop-'));
  fs.mkdirSync(path.join(work, 'build'));
  let desktopOut = '';
  try {
    desktopOut = execFileSync(desktop, ['--headless', '--script', path.join(repo, 'tests/scripts', script),
      '--state-hash', '--seed', '1', '--data-dir', path.join(work, 'data')], { cwd: work, encoding: 'utf8', env: { ...process.env, SDL_VIDEODRIVER: 'offscreen' } });
  } catch (e) {
    desktopOut = String(e.stdout || '');
  }
  const desktopHash = (desktopOut.match(/state hash .*/) || [''])[0];
  check(desktopHash !== '', `the desktop's run of ${script} gives its ${desktopHash || 'state hash'}`);

  const page = await newPage(browser);
  const lines = [];
  page.on('console', (m) => lines.push(m.text()));
  await page.goto(`${address}/index.html?headless&script=/scripts/${script}&state-hash&seed=1`);
  const end = Date.now() + 120000;
  while (Date.now() < end && !lines.some((l) => l.startsWith('state hash'))) await sleep(200);
  const summary = lines.find((l) => / passed, \d+ failed$/.test(l)) || '';
  const pageHash = lines.find((l) => l.startsWith('state hash')) || '';
  check(/ 0 failed$/.test(summary), `${script} in the page: ${summary || 'no result'}`);
  for (const l of lines.filter((x) => /: failed: /.test(x))) console.log(`    ${l}`);
  check(pageHash !== '' && pageHash === desktopHash, `the page's ${pageHash || 'state hash'} is the desktop's`);
  const pictures = await page.evaluate(() => FS.readdir('/build').filter((f) => f.endsWith('.png'))
    .map((f) => [f, Array.from(FS.readFile('/build/' + f))]));
  for (const [name, bytes] of pictures) fs.writeFileSync(path.join(out, `web_${name}`), Buffer.from(bytes));
  check(pictures.length > 0, `the walkthrough's pictures came out of the page (${pictures.length})`);
  await page.close();
  fs.rmSync(work, { recursive: true, force: true });
}

(async () => {
  const server = await serve();
  const address = `http://127.0.0.1:${server.address().port}`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'nd-web-profile-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.ND_CHROMIUM || '/usr/bin/chromium',
    headless: 'new',
    userDataDir: profile,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      '--autoplay-policy=no-user-gesture-required'],
  });
  try {
    await playByTouch(browser, address);
    await walkthroughInPage(browser, address);
  } catch (e) {
    check(false, `the test stopped: ${e.stack || e}`);
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
  console.log(failures === 0 ? 'web: every check passed' : `web: ${failures} check(s) failed`);
  process.exit(failures === 0 ? 0 : 1);
})();
