// Plays the web build in headless Chromium as a phone player would, by touch: node play.js BUILD SERVE_SCRIPT.
// The first visit plays level 1 (units bought, the battle fought to its end), a reload must keep the progress
// and a start with the network gone must come from what the service worker kept; a save broken in the browser's
// storage must be kept aside while a new game starts. It prints the download size, the
// time to the first frame and the battle's frame times, and leaves screenshots in BUILD/web-test.
'use strict';
const { chromium } = require('playwright-core');
const { spawn } = require('child_process');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const [build, serveScript] = process.argv.slice(2);
const site = path.join(build, 'site');
const work = path.join(build, 'web-test');
const PHONE = { width: 390, height: 844, deviceScaleFactor: 2 };
const WAIT = 60000;
const SAVE = '/data/elvenguard/VoGameData.json';

function fail(message) {
  throw new Error(message);
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length ? sorted[Math.floor(sorted.length / 2)] : NaN;
}

function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [serveScript, site, '--port', '0', '--quiet'], { stdio: ['ignore', 'pipe', 'inherit'] });
    server.on('error', reject);
    server.stdout.on('data', (data) => {
      const found = /http:\/\/[\d.]+:\d+\//.exec(String(data));
      if (found) resolve({ server, url: found[0] });
    });
    server.on('exit', (code) => reject(new Error('the server stopped with ' + code)));
  });
}

// The game's own answers (src/app/BrowserHooks.h).
const state = (page) => page.evaluate(() => Module.elvenguard.state());
const locate = (page, target) => page.evaluate((t) => Module.elvenguard.locate(t), target);

function valueAt(dump, objectPath, field) {
  let at = dump.scene;
  for (const name of objectPath.split('/')) {
    if (!at || typeof at !== 'object') return undefined;
    at = at[name];
  }
  return at ? at[field] : undefined;
}

async function text(page, objectPath) {
  return valueAt(await state(page), objectPath, '@text');
}

// What the page reported as going wrong; any of it fails the test at the next wait, but for what a step expects.
const errors = [];
const expected = { pattern: null, seen: [] };
function report(line) {
  if (expected.pattern && expected.pattern.test(line)) expected.seen.push(line);
  else errors.push(line);
}

async function waitUntil(what, check) {
  const deadline = Date.now() + WAIT;
  for (;;) {
    if (errors.length) fail('the page reported: ' + errors.join('; '));
    const value = await check();
    if (value) return value;
    if (Date.now() > deadline) fail('gave up waiting for ' + what);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

const touchable = (page, target) => waitUntil(target + ' to be on the screen', () => locate(page, target));

// Real touch events on the page, as a finger makes them.
async function touch(page, touches, type, at) {
  await touches.send('Input.dispatchTouchEvent', {
    type,
    touchPoints: type === 'touchEnd' ? [] : [{ x: at.x, y: at.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }]
  });
  // A frame sees each step.
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
}

async function tap(page, touches, target) {
  const at = await touchable(page, target);
  await touch(page, touches, 'touchStart', at);
  await touch(page, touches, 'touchEnd', at);
}

async function drag(page, touches, from, to) {
  const start = await touchable(page, from);
  const end = await touchable(page, to);
  await touch(page, touches, 'touchStart', start);
  for (let step = 1; step <= 8; ++step) {
    const f = step / 8;
    await touch(page, touches, 'touchMove', { x: start.x + (end.x - start.x) * f, y: start.y + (end.y - start.y) * f });
  }
  await touch(page, touches, 'touchEnd', end);
}

// Opens the page (anew when `url` is not given) until the menu is there; the time from opening to the first frame.
async function open(page, url) {
  await (url ? page.goto(url) : page.reload());
  const firstFrameAt = await waitUntil('the first frame', () => page.evaluate(() => window.firstFrameAt));
  await touchable(page, 'Canvas/SafeArea/onMenu/btLevelZone');
  return firstFrameAt;
}

// A real picture has many colours and no one colour covering nearly all of it.
async function checkPicture(page, file) {
  const png = await page.screenshot({ path: path.join(work, file) });
  const { colours, commonest } = await page.evaluate(async (data) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const counts = new Map();
    for (let i = 0; i < pixels.length; i += 4) {
      const key = (pixels[i] >> 3) << 10 | (pixels[i + 1] >> 3) << 5 | pixels[i + 2] >> 3;
      counts.set(key, (counts.get(key) || 0) + 1);
    }
    return { colours: counts.size, commonest: Math.max(...counts.values()) / (pixels.length / 4) };
  }, png.toString('base64'));
  if (colours < 50 || commonest > 0.9)
    fail(`${file} shows no real picture: ${colours} colours, the commonest on ${(commonest * 100).toFixed(0)}%`);
}

async function main() {
  fs.rmSync(work + '/profile', { recursive: true, force: true });
  fs.mkdirSync(work, { recursive: true });
  const { server, url } = await serve();
  const context = await chromium.launchPersistentContext(path.join(work, 'profile'), {
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [],
    viewport: { width: PHONE.width, height: PHONE.height },
    deviceScaleFactor: PHONE.deviceScaleFactor,
    isMobile: true,
    hasTouch: true
  });
  try {
    const page = context.pages()[0] || (await context.newPage());
    page.on('pageerror', (error) => report(error.message));
    page.on('console', (message) => {
      if (/cannot|error|^elvenguard: /i.test(message.text())) report(message.text());
    });
    const downloaded = new Set();
    page.on('response', (response) => {
      if (response.ok()) downloaded.add(new URL(response.url()).pathname.replace(/^\/$/, '/index.html'));
    });
    const touches = await context.newCDPSession(page);

    const coldFirstFrame = await open(page, url);
    await checkPicture(page, '1-menu.png');
    const screen = (await state(page)).screen;
    const pixels = [PHONE.width * PHONE.deviceScaleFactor, PHONE.height * PHONE.deviceScaleFactor];
    if (screen.width !== pixels[0] || screen.height !== pixels[1] || screen.orientation !== 'portrait' || !screen.mobile)
      fail(`the game sees the phone's screen as ${JSON.stringify(screen)}, not a portrait phone of ${pixels.join('x')}`);
    // Turned on its side, the phone gives the game a landscape screen of as many device pixels; turned back, the
    // first again.
    await page.setViewportSize({ width: PHONE.height, height: PHONE.width });
    await waitUntil('a landscape screen', async () => {
      const turned = (await state(page)).screen;
      return turned.orientation === 'landscape-left' && turned.width === pixels[1] && turned.height === pixels[0];
    });
    await checkPicture(page, '1-menu-landscape.png');
    await page.setViewportSize({ width: PHONE.width, height: PHONE.height });
    await waitUntil('the portrait screen again', async () => (await state(page)).screen.width === pixels[0]);
    const freshBlueGold = await text(page, 'Canvas/SafeArea/BlueGold/txtBlueGold');

    await tap(page, touches, 'Canvas/SafeArea/onMenu/btLevelZone');
    await touchable(page, 'Canvas/SafeArea/onLevel/btMenuZone');
    await tap(page, touches, 'LevelGroup1/LevelMarker');
    await tap(page, touches, 'Canvas/SafeArea/onLevel/pnlLevelInformation/btGoBatte');
    await touchable(page, 'Canvas/SafeArea/onGame/btStartBattle');
    // Three infantry, the army that wins level 1 with its budget: two alone lose it.
    const tiles = ['tile 3 2', 'tile 3 3', 'tile 3 4'];
    for (const tile of tiles) await drag(page, touches, 'Canvas/SafeArea/pnlUnitSelection/btInfantary', tile);
    const allies = await text(page, 'Canvas/SafeArea/onGame/AllyCount/txtAllyUnitCount');
    if (allies !== String(tiles.length)) fail(`${tiles.length} units bought by touch, but the ally count shows ${allies}`);
    await checkPicture(page, '2-board.png');

    // A page sent to the background pauses the battle at once; back in front, the pause waits for the player.
    // Headless Chromium never hides its page, so the page is told it is hidden as a browser tells it.
    await tap(page, touches, 'Canvas/SafeArea/onGame/btStartBattle');
    const setHidden = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, 'hidden', { value: h, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await setHidden(true);
    if (!(await locate(page, 'Canvas/SafeArea/onGame/pnlPause'))) fail('a hidden page did not pause the battle');
    await setHidden(false);
    await tap(page, touches, 'Canvas/SafeArea/onGame/pnlPause/btResume');
    if (await locate(page, 'Canvas/SafeArea/onGame/pnlPause')) fail('the battle did not resume from its pause');

    // The game's work in each frame, and the time between frames as the player sees them.
    await page.evaluate(() => {
      window.battleFrames = { work: [], between: [] };
      let began = 0, previous = 0;
      Module.preMainLoop = () => { began = performance.now(); };
      Module.postMainLoop = () => {
        const now = performance.now();
        window.battleFrames.work.push(now - began);
        if (previous) window.battleFrames.between.push(now - previous);
        previous = now;
      };
    });
    await new Promise((resolve) => setTimeout(resolve, 3000));
    await checkPicture(page, '3-battle.png');
    await waitUntil('the end of the battle', () => locate(page, 'Canvas/SafeArea/onGame/pnlGameEnd'));
    const frames = await page.evaluate(() => {
      Module.preMainLoop = Module.postMainLoop = undefined;
      return window.battleFrames;
    });
    await checkPicture(page, '4-battle-end.png');
    const title = await text(page, 'Canvas/SafeArea/onGame/pnlGameEnd/txtTitle');
    if (title !== 'Victory') fail(`three infantry should win level 1, but the battle ended in ${title}`);
    await tap(page, touches, 'Canvas/SafeArea/onGame/pnlGameEnd/pnlVictory/btCollect');
    // The save has the reward at once; the wallet's display counts up as the coins land.
    const saved = await waitUntil('the reward in the save', async () => {
      const file = await page.evaluate((at) => Module.FS.readFile(at, { encoding: 'utf8' }), SAVE);
      const gold = JSON.parse(file).blueGold;
      return String(gold) !== freshBlueGold && String(gold);
    });
    const landed = await waitUntil('the coins to land', async () =>
      (await text(page, 'Canvas/SafeArea/BlueGold/txtBlueGold')) === saved && saved);
    // The browser's storage has it once the write-back that every save starts has run.
    await waitUntil('the save in the browser storage', () => page.evaluate(() => !Module.elvenguard.storing()));

    const bytes = [...downloaded].map((file) => path.join(site, file)).filter((file) => fs.existsSync(file))
      .map((file) => zlib.gzipSync(fs.readFileSync(file), { level: 9 }).length).reduce((a, b) => a + b, 0);

    const warmFirstFrame = await open(page);
    const kept = await text(page, 'Canvas/SafeArea/BlueGold/txtBlueGold');
    if (kept !== landed) fail(`the blue gold was ${landed} before the reload and ${kept} after it`);
    if (valueAt(await state(page), 'LevelGroup1/LevelMarker/XSign', '@active') !== true)
      fail('level 1 is no longer marked as won after the reload');
    await checkPicture(page, '5-reloaded.png');

    if (!(await page.evaluate(() => navigator.serviceWorker.controller !== null)))
      fail('no service worker controls the page after a reload');
    server.kill();
    await context.setOffline(true);
    await open(page);
    const offline = await text(page, 'Canvas/SafeArea/BlueGold/txtBlueGold');
    if (offline !== landed) fail(`offline the blue gold shows ${offline} instead of ${landed}`);
    await checkPicture(page, '6-offline.png');

    // A save broken in the browser's storage is kept aside whole, and a new game starts.
    const broken = '{"blueGold": ';
    await page.evaluate(([at, text]) => new Promise((resolve) => {
      Module.FS.writeFile(at, text);
      Module.FS.syncfs(false, resolve);
    }), [SAVE, broken]);
    expected.pattern = /VoGameData\.json cannot be used .* it was moved to .*broken-.* and a new game begins/;
    await open(page);
    const restarted = await text(page, 'Canvas/SafeArea/BlueGold/txtBlueGold');
    if (restarted !== freshBlueGold) fail(`after a broken save the blue gold shows ${restarted}, not a new game's`);
    if (expected.seen.length !== 1) fail('the game did not say that it kept the broken save aside');
    // The browser's storage has it too: it is still there after one more reload.
    await open(page);
    const keptAside = await page.evaluate(() => Module.FS.readdir('/data/elvenguard')
      .filter((name) => name.startsWith('VoGameData.json.broken-'))
      .map((name) => Module.FS.readFile('/data/elvenguard/' + name, { encoding: 'utf8' })));
    if (keptAside.length !== 1 || keptAside[0] !== broken)
      fail(`the broken save was not kept aside as it was: ${JSON.stringify(keptAside)}`);
    if (errors.length) fail('the page reported: ' + errors.join('; '));

    console.log(`web test passed: level 1 won by touch, its reward collected (blue gold ${freshBlueGold} -> ` +
      `${landed}), kept over a reload, started offline, a broken save kept aside`);
    console.log(`download: ${(bytes / 1024).toFixed(0)} KB gzip -9 over ${downloaded.size} files ` +
      `(${[...downloaded].join(' ')})`);
    console.log(`page open to first frame: ${coldFirstFrame.toFixed(0)} ms on the first visit, ` +
      `${warmFirstFrame.toFixed(0)} ms on a reload`);
    console.log(`battle: ${frames.work.length} frames, median ${median(frames.between).toFixed(1)} ms between ` +
      `frames, median ${median(frames.work).toFixed(1)} ms of game work in a frame ` +
      `(${PHONE.width}x${PHONE.height} CSS px at ${PHONE.deviceScaleFactor}x, headless Chromium, software WebGL)`);
    console.log('screenshots in ' + work);
  } finally {
    await context.close();
    server.kill();
  }
}

main().catch((error) => {
  console.error('web test failed: ' + error.message);
  process.exit(1);
});
