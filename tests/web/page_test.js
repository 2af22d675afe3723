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
const os = require('os');
const path = require('path');
const { serve, launch, sleep, query, waitFor, spot, fingerTap, tapShown } = require('./page_kit');

const [site, desktop, repo, out] = process.argv.slice(2).map((p) => path.resolve(p));
if (!out) {
  console.error('usage: node page_test.js SITE_DIR DESKTOP_NEXTDOOR REPO_DIR OUT_DIR');
  process.exit(2);
}
fs.mkdirSync(out, { recursive: true });

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures += 1;
  return ok;
}

async function tapControl(page, target, what) {
  return check(await tapShown(page, target), `${what}: ${target} is shown`);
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

// A finger's drag from one point to another in `steps` moves a frame apart, held at the end for
// `hold` ms.
async function fingerDrag(page, from, to, hold, steps = 10) {
  await page.touchscreen.touchStart(from.x, from.y);
  for (let i = 1; i <= steps; ++i) {
    await page.touchscreen.touchMove(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
    await sleep(16);
  }
  await sleep(hold);
  await page.touchscreen.touchEnd();
}

const placeOf = async (page, target) => (await query(page, 'place', target)).split(' ').map(Number);

// In the house by the fingers: the mission's OK, the stick on the left half walks the player,
// a drag on the right half turns the view; then the tab goes behind another one, which pauses
// the game as a phone's app switch does, and the pause panel's Resume plays on.
async function playInTheHouse(page) {
  if (!(await tapControl(page, '/Canvas/panelMission/btnCloseBriefing', "the mission's OK"))) return;
  await sleep(300);
  const start = await placeOf(page, '/Player');
  if (!check(start.length === 4, `the player is in the house at ${start.slice(0, 3).map((v) => v.toFixed(1)).join(' ')}`)) return;
  const stick = await spot(page, '0.22 0.7');
  await fingerDrag(page, stick, { x: stick.x, y: stick.y - 90 }, 1200);
  await sleep(200);
  const walked = await placeOf(page, '/Player');
  const distance = Math.hypot(walked[0] - start[0], walked[2] - start[2]);
  check(distance > 0.5, `the stick walks the player (${distance.toFixed(2)} m)`);
  const look = await spot(page, '0.62 0.45');
  await fingerDrag(page, look, { x: look.x + 220, y: look.y }, 100);
  await sleep(200);
  const turned = await placeOf(page, '/Player');
  const degrees = Math.abs(((turned[3] - walked[3] + 540) % 360) - 180);
  check(degrees > 5, `a drag on the right half turns the view (${degrees.toFixed(1)} degrees)`);
  await picture(page, '7_walked_and_turned');

  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await setHidden(true);
  await sleep(500);
  await setHidden(false);
  check(await waitFor(page, 'shown', '/Canvas/pnPause', (s) => s === '1', 5) !== null, 'a tab put behind another one pauses the game: the pause panel shows on return');
  await picture(page, '8_paused_after_tab');
  const held = await placeOf(page, '/Enemy');
  await sleep(600);
  const stillHeld = await placeOf(page, '/Enemy');
  check(held.length === 4 && Math.hypot(stillHeld[0] - held[0], stillHeld[2] - held[2]) < 0.01, 'under the pause panel the neighbour stands still');
  if (await tapControl(page, '/Canvas/pnPause/btnResume', 'Resume')) {
    check(await waitFor(page, 'shown', '/Canvas/pnPause', (s) => s === '0', 5) !== null, 'Resume closes the pause panel');
  }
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
    await fingerDrag(page, from, { x: from.x - 300, y: from.y }, 0);
    await sleep(400);
    const moved = await query(page, 'where', '/Canvas/Strip/Content/Level1');
    check(moved === '' || Number(moved.split(' ')[0]) < Number(before.split(' ')[0]) - 0.05, 'a swipe moves the strip');
    await picture(page, '3_strip_swiped');
    await fingerDrag(page, from, { x: from.x + 600, y: from.y }, 0, 20);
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
    await playInTheHouse(page);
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

// A browser that refuses storage (a private window with its storage off, a full quota): the game
// plays on and says that progress is not saved, once for the spell of refusals, not at every
// commit.
async function storageRefused(browser, address) {
  // A window of its own with nothing stored yet, so that the splash's first commit is refused.
  const context = await browser.createBrowserContext();
  const page = await newPage(context);
  await page.evaluateOnNewDocument(() => {
    Storage.prototype.setItem = function () { throw new DOMException('refused', 'QuotaExceededError'); };
  });
  await page.goto(`${address}/index.html`);
  // The first opening is stored as the main menu comes.
  check(await waitFor(page, 'scene', '', (s) => s === 'MainMenu', 30) !== null, 'with the storage refused the game plays on to the main menu');
  const shown = await waitFor(page, 'unsaved', '', (s) => s === '1', 5);
  check(shown !== null, 'and says progress cannot be saved');
  await sleep(300);
  await picture(page, '9_storage_refused');
  check(await waitFor(page, 'unsaved', '', (s) => s === '0', 10) !== null, 'the notice goes after its time');
  // Choosing a mission stores the level chosen: refused again, in the same spell, unsaid.
  if (await tapControl(page, '/Canvas/btnPlay', 'PLAY with the storage refused') &&
      await tapControl(page, '/Canvas/Strip/Content/Level1', 'mission 1 with the storage refused')) {
    check(await waitFor(page, 'scene', '', (s) => s === 'GamePlay', 20) !== null, 'the level opens all the same');
    check((await query(page, 'unsaved')) === '0', 'a later refused commit in the same spell does not say it again');
  }
  await page.close();
  await context.close();
}

// A phone's high-density screen: the canvas has a pixel of its own for every pixel of the
// display, not one for each of the page's CSS pixels.
async function denseScreen(browser, address) {
  const page = await browser.newPage();
  await page.setViewport({ width: 640, height: 360, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
  await page.goto(`${address}/index.html`);
  await waitFor(page, 'scene', '', (s) => s === 'Splash', 10);
  await sleep(500);
  const size = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    const r = c.getBoundingClientRect();
    return { w: c.width, h: c.height, cssW: r.width, cssH: r.height };
  });
  check(size.cssW === 640 && size.w === 1920 && size.h === 1080,
    `at 3 device pixels to the CSS pixel, the canvas is ${size.w}x${size.h} for ${size.cssW}x${size.cssH} CSS pixels (1920x1080 wanted)`);
  await picture(page, '10_dense_splash');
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
  const server = await serve(site);
  const address = `http://127.0.0.1:${server.address().port}`;
  const { browser, close } = await launch();
  try {
    await playByTouch(browser, address);
    await storageRefused(browser, address);
    await denseScreen(browser, address);
    await walkthroughInPage(browser, address);
  } catch (e) {
    check(false, `the test stopped: ${e.stack || e}`);
  } finally {
    await close();
    server.close();
  }
  console.log(failures === 0 ? 'web: every check passed' : `web: ${failures} check(s) failed`);
  process.exit(failures === 0 ? 0 : 1);
})();
