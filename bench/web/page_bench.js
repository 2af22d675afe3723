// The benchmark table's browser lines (scripts/bench.sh), measured in Debian's headless Chromium:
//   Web/BM_Level1BusyFrame, Web/BM_Level1BareFrame  the busy level-1 frame of bench/level and its
//       libraries' share, run in the page web_bench.html (bench/web/web_bench.cpp);
//   Web/Window1280x720  the game's own page at 1280x720 in level 1 after its first dialogs, the
//       player in the house: how long a frame of the page takes, read from the page's own
//       animation frames over spells of two seconds.
// Writes the results as the benchmark library's JSON (median rows) for bench_table.py.
//
// Usage: node page_bench.js SITE_DIR BENCH_DIR OUT_JSON [REPETITIONS]   (default 5)
// SITE_DIR is the game's page (scripts/build-web.sh: build/web/site), BENCH_DIR the benchmark's
// (build/web/bench).
'use strict';
const fs = require('fs');
const path = require('path');
const { serve, launch, sleep, query, waitFor, tapShown } = require('../../tests/web/page_kit');

const [site, benchSite, out] = process.argv.slice(2, 5).map((p) => path.resolve(p));
const repetitions = Math.max(1, Math.min(50, Number(process.argv[5] || 5)));
if (!out) {
  console.error('usage: node page_bench.js SITE_DIR BENCH_DIR OUT_JSON [REPETITIONS]');
  process.exit(2);
}

const median = (v) => {
  const s = [...v].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

async function levelFrame(browser, address) {
  const page = await browser.newPage();
  const lines = [];
  page.on('console', (m) => lines.push(m.text()));
  await page.goto(`${address}/web_bench.html?repetitions=${repetitions}`);
  const end = Date.now() + 60000 + repetitions * 10000;
  while (Date.now() < end && !lines.some((l) => l === 'web bench done' || l.startsWith('web bench:'))) await sleep(200);
  await page.close();
  const from = lines.indexOf('web bench results:');
  const to = lines.indexOf('web bench done');
  if (from < 0 || to < from) throw new Error(`the level frame page gave no results: ${lines.slice(-5).join(' | ')}`);
  return JSON.parse(lines.slice(from + 1, to).join('\n')).benchmarks;
}

async function windowFrame(browser, address) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 720, deviceScaleFactor: 1, hasTouch: true, isMobile: true });
  await page.goto(`${address}/index.html?level=1&seed=1`);
  const dialog = '/Levels/Level01/Dialogs/Dialouge1';
  if (await waitFor(page, 'shown', dialog, (s) => s === '1', 30) === null) throw new Error('level 1 did not reach its dialog 1');
  if (!(await tapShown(page, `${dialog}/btnClose`))) throw new Error('dialog 1 had no OK');
  if (!(await tapShown(page, '/Canvas/panelMission/btnCloseBriefing'))) throw new Error('the mission had no OK');
  await sleep(1000);
  const size = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
  if (size[0] !== 1280 || size[1] !== 720) throw new Error(`the canvas is ${size.join('x')}, not 1280x720`);
  const spells = [];
  for (let i = 0; i < repetitions; ++i) {
    spells.push(await page.evaluate(() => new Promise((resolve) => {
      let frames = 0;
      const t0 = performance.now();
      const tick = () => {
        const now = performance.now();
        if (now - t0 >= 2000) return resolve((now - t0) / frames);
        frames += 1;
        requestAnimationFrame(tick);
      };
      requestAnimationFrame(tick);
    })));
  }
  const scene = await query(page, 'scene');
  await page.close();
  if (scene !== 'GamePlay') throw new Error(`the measure ended on ${scene}, not in the level`);
  return spells;
}

(async () => {
  const server = await serve(site);
  const benchServer = await serve(benchSite);
  const address = `http://127.0.0.1:${server.address().port}`;
  const benchAddress = `http://127.0.0.1:${benchServer.address().port}`;
  const { browser, close } = await launch();
  let status = 0;
  try {
    const rows = await levelFrame(browser, benchAddress);
    const spells = await windowFrame(browser, address);
    rows.push({ name: 'Web/Window1280x720_median', run_name: 'Web/Window1280x720', run_type: 'aggregate',
      aggregate_name: 'median', repetitions: spells.length, real_time: median(spells),
      cpu_time: median(spells), time_unit: 'ms' });
    fs.writeFileSync(out, JSON.stringify({ context: { executable: 'page_bench.js' }, benchmarks: rows }, null, 2));
    for (const r of rows) console.log(`${r.run_name}: ${r.real_time.toFixed(3)} ${r.time_unit}`);
  } catch (e) {
    console.error(`page_bench: ${e.message}`);
    status = 1;
  } finally {
    await close();
    server.close();
    benchServer.close();
  }
  process.exit(status);
})();
