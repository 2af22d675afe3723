// What the browser stage (page_test.js) and the browser's benchmark page (bench/web/page_bench.js)
// share: the build served on the loopback address, Debian's Chromium started headless through
// puppeteer-core (no browser download), and the game asked where its controls are
// (nd_page_query) so that a finger lands where the game laid a control out.
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const kinds = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };

// Serves the files of `site` (nothing outside it); resolves to the listening server.
function serve(site) {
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

// Chromium with WebGL2 on its software renderer, in a profile of its own that close() removes.
async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'nd-web-profile-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.ND_CHROMIUM || '/usr/bin/chromium',
    headless: 'new',
    userDataDir: profile,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      '--autoplay-policy=no-user-gesture-required'],
  });
  return {
    browser,
    close: async () => {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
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

// A finger's tap: down, held for a few frames as a real touch is, and up.
async function fingerTap(page, p) {
  await page.touchscreen.touchStart(p.x, p.y);
  await sleep(80);
  await page.touchscreen.touchEnd();
}

// A tap on a control once it is shown; false when it did not show within ten seconds.
async function tapShown(page, target) {
  const at = await waitFor(page, 'where', target, (s) => s !== '', 10);
  if (at === null) return false;
  await fingerTap(page, await spot(page, at));
  return true;
}

module.exports = { serve, launch, sleep, query, waitFor, spot, fingerTap, tapShown };
