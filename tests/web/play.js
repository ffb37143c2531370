// Plays the web build in headless Chromium as a phone player would, by touch: node play.js BUILD SERVE_SCRIPT.
// The first visit plays level 1 (units bought, the battle fought to its end), a reload must keep the progress
// and a start with the network gone must come from what the service worker kept; whatever the browser's storage
// holds in place of the save (bad text, a record of the wrong shape, an unreadable node) must be kept aside and
// said on the screen while a new game starts; a shared link must open on its board; last, today's challenge on a set
// day must be the desktop's board and be won and paid once. It prints the bytes the page received from the server,
// the time to the first frame (also over a phone's slow link), the battle's frame intervals beside those of a blank
// WebGL page, and leaves screenshots in BUILD/web-test.
'use strict';
const { chromium } = require('playwright-core');
const { spawn } = require('child_process');
const fs = require('fs');
const net = require('net');
const path = require('path');

const [build, serveScript] = process.argv.slice(2);
const site = path.join(build, 'site');
const work = path.join(build, 'web-test');
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3 };
const WAIT = 60000;
const SAVE = '/data/elvenguard/VoGameData.json';
const SETTINGS = '/data/elvenguard/Settings.json';
// How long the battle with the lower frame rate is watched.
const CAPPED_SECONDS = 2;
const FIRST_VISIT_LIMIT = 1.5e6;
// A phone on a slow mobile link: its bandwidth, and how much slower its processor is than this machine's.
const SLOW_LINK = { bitsPerSecond: 1.6e6, cpuSlowdown: 4 };
// The Graphics setting the battle is played at, chosen by touch in the settings panel.
const GRAPHICS = process.env.ELVENGUARD_WEB_GRAPHICS || 'Balanced';

function fail(message) {
  throw new Error(message);
}

function percentile(values, fraction) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length ? sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * fraction))] : NaN;
}
const median = (values) => percentile(values, 0.5);
const megabytes = (bytes) => (bytes < 1e5 ? (bytes / 1e3).toFixed(1) + ' kB' : (bytes / 1e6).toFixed(2) + ' MB');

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

// Stands between the browser and the server: counts every byte the server sends (headers and all) and, when given a
// bandwidth, lets them through no faster than a link of that many bits per second that all connections share.
function relay(target, bitsPerSecond) {
  const link = { received: 0, freeAt: 0 };
  const proxy = net.createServer((browserSide) => {
    const serverSide = net.connect(target.port, target.host);
    const close = () => { browserSide.destroy(); serverSide.destroy(); };
    browserSide.on('error', close);
    serverSide.on('error', close);
    browserSide.on('close', close);
    serverSide.on('close', close);
    browserSide.pipe(serverSide);
    serverSide.on('data', (chunk) => {
      link.received += chunk.length;
      if (!bitsPerSecond) return void browserSide.write(chunk);
      const now = Date.now();
      link.freeAt = Math.max(link.freeAt, now) + (chunk.length * 8 * 1000) / bitsPerSecond;
      serverSide.pause();
      setTimeout(() => {
        browserSide.write(chunk);
        serverSide.resume();
      }, link.freeAt - now);
    });
  });
  return new Promise((resolve) => proxy.listen(0, '127.0.0.1', () => {
    link.url = `http://127.0.0.1:${proxy.address().port}/`;
    link.close = () => proxy.close();
    resolve(link);
  }));
}

function launch(profile) {
  return chromium.launchPersistentContext(path.join(work, profile), {
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [],
    viewport: { width: PHONE.width, height: PHONE.height },
    deviceScaleFactor: PHONE.deviceScaleFactor,
    isMobile: true,
    hasTouch: true
  });
}

// The time between frames of a page that draws one triangle at the same size, for the game's to be set against.
async function blankWebGlFrames(page, seconds) {
  // A phone lays out a page without this tag 980 CSS pixels wide, the game's is as wide as the screen.
  await page.setContent('<!doctype html><meta name="viewport" content="width=device-width, initial-scale=1"><body>');
  const measured = await page.evaluate((ms) => new Promise((resolve) => {
    const canvas = document.createElement('canvas');
    canvas.style.cssText = 'position:fixed;inset:0;width:100%;height:100%';
    document.body.appendChild(canvas);
    canvas.width = Math.round(canvas.clientWidth * devicePixelRatio);
    canvas.height = Math.round(canvas.clientHeight * devicePixelRatio);
    // As the game's context is made: no multisampling.
    const gl = canvas.getContext('webgl2', { antialias: false });
    const shader = (type, source) => {
      const made = gl.createShader(type);
      gl.shaderSource(made, '#version 300 es\nprecision mediump float;\n' + source);
      gl.compileShader(made);
      return made;
    };
    const program = gl.createProgram();
    gl.attachShader(program, shader(gl.VERTEX_SHADER,
      'void main() { gl_Position = vec4(vec2(gl_VertexID % 2, gl_VertexID / 2) * 2.0 - 0.5, 0.0, 1.0); }'));
    gl.attachShader(program, shader(gl.FRAGMENT_SHADER, 'out vec4 colour; void main() { colour = vec4(1.0); }'));
    gl.linkProgram(program);
    const times = [];
    const began = performance.now();
    const frame = (now) => {
      times.push(now);
      gl.viewport(0, 0, canvas.width, canvas.height);
      gl.clear(gl.COLOR_BUFFER_BIT);
      gl.useProgram(program);
      gl.drawArrays(gl.TRIANGLES, 0, 3);
      if (now - began < ms) requestAnimationFrame(frame);
      else resolve({ size: [canvas.width, canvas.height], between: times.slice(1).map((time, i) => time - times[i]) });
    };
    requestAnimationFrame(frame);
  }), seconds * 1000);
  const pixels = [PHONE.width * PHONE.deviceScaleFactor, PHONE.height * PHONE.deviceScaleFactor];
  if (measured.size.join('x') !== pixels.join('x'))
    fail(`the blank WebGL page drew ${measured.size.join('x')} pixels, not the phone's ${pixels.join('x')}`);
  return measured.between;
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

// The day the challenge is played on, its board's digest as the desktop build pins it (tests/progression), and an army
// that wins it: the browser must make the very same board from the date.
const CHALLENGE = {
  day: '2027-01-02',
  board: '7c25d64b752d8fa0',
  save: path.join(__dirname, '../scenarios/daily-challenge.save.json'),
  army: [[1, 3, 5], [4, 3, 6], [0, 3, 1], [4, 3, 3], [1, 3, 0], [2, 3, 2], [1, 2, 1], [4, 3, 4], [4, 2, 5], [4, 0, 6]]
};
const UNIT_BUTTONS = { 0: 'btArcher', 1: 'btInfantary', 2: 'btCavalry', 4: 'btPikeman' };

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

// What the browser's storage may hold in place of the save, as the page writes it there (a record of IDBFS, the
// storage behind the data folder), and who keeps it aside: the game reads the file, the page's script checks the
// records before the game starts.
const BROKEN_SAVES = [
  { what: 'bad text', record: { mode: 0o100644, text: '{"blueGold": ' }, keptBy: 'game' },
  { what: 'a string in place of the record', record: { value: 'VoGameData' }, keptBy: 'page' },
  { what: 'a node that is neither file nor folder', record: { mode: 0o010644 }, keptBy: 'page' },
  { what: 'an unreadable node', record: { mode: 0o100000, text: '{}' }, keptBy: 'page' }
];

// Run in the page: a record from its description, and a description of a record that JSON can carry.
const RECORD_HELPERS = `
  function makeRecord(spec) {
    if ('value' in spec) return spec.value;
    const record = { timestamp: new Date(), mode: spec.mode };
    if (spec.text !== undefined) record.contents = new TextEncoder().encode(spec.text);
    return record;
  }
  function describeRecord(record) {
    if (!record || typeof record !== 'object') return { value: record };
    const spec = { mode: record.mode };
    if (record.contents) spec.text = new TextDecoder().decode(record.contents);
    return spec;
  }
  function request(made) {
    return new Promise((resolve, reject) => { made.onsuccess = () => resolve(made.result); made.onerror = reject; });
  }`;

// Writes a record where the save's file (or another at `at`) is kept; the page must not be the game, which would
// write over it.
async function putSaveRecord(page, spec, at = SAVE) {
  await page.evaluate(`(async () => { ${RECORD_HELPERS}
    const db = await request(indexedDB.open('/data'));
    const writing = db.transaction(['FILE_DATA'], 'readwrite');
    writing.objectStore('FILE_DATA').put(makeRecord(${JSON.stringify(spec)}), ${JSON.stringify(at)});
    await new Promise((resolve) => { writing.oncomplete = resolve; });
    db.close();
  })()`);
}

// Every save kept aside so far, as { name: description }: files beside the save, records in the page's own database.
function keptAsideSaves(page) {
  return page.evaluate(`(async () => { ${RECORD_HELPERS}
    const kept = {};
    for (const name of Module.FS.readdir('/data/elvenguard').filter((n) => n.startsWith('VoGameData.json.broken-')))
      kept[name] = { mode: 0o100644, text: Module.FS.readFile('/data/elvenguard/' + name, { encoding: 'utf8' }) };
    // Opening a database that is not there would make an empty one, which the page's script would not take for its own.
    if (!(await indexedDB.databases()).some((known) => known.name === 'elvenguard-set-aside')) return kept;
    const db = await request(indexedDB.open('elvenguard-set-aside'));
    const store = db.transaction(['records']).objectStore('records');
    const [keys, values] = await Promise.all([request(store.getAllKeys()), request(store.getAll())]);
    keys.forEach((key, i) => { kept[key] = describeRecord(values[i]); });
    db.close();
    return kept;
  })()`);
}

async function main() {
  for (const profile of ['profile', 'profile-slow']) fs.rmSync(path.join(work, profile), { recursive: true, force: true });
  fs.mkdirSync(work, { recursive: true });
  const { server, url: serverUrl } = await serve();
  const target = { host: new URL(serverUrl).hostname, port: Number(new URL(serverUrl).port) };
  const link = await relay(target);
  const url = link.url;
  const context = await launch('profile');
  try {
    const page = context.pages()[0] || (await context.newPage());
    // In the same tab the game then opens in, before it does.
    const blank = await blankWebGlFrames(page, 4);
    page.on('pageerror', (error) => report(error.message));
    page.on('console', (message) => {
      if (/cannot|error|^elvenguard: |^warning: /i.test(message.text())) report(message.text());
    });
    const downloaded = new Set();
    page.on('response', (response) => {
      if (response.ok()) downloaded.add(new URL(response.url()).pathname.replace(/^\/$/, '/index.html'));
    });
    const touches = await context.newCDPSession(page);

    const coldFirstFrame = await open(page, url);
    // The first visit ends once the service worker has kept every file and taken the page.
    await waitUntil('the service worker to take the page', () =>
      page.evaluate(() => navigator.serviceWorker.controller !== null));
    const firstVisitBytes = link.received;
    if (firstVisitBytes > FIRST_VISIT_LIMIT)
      fail(`the first visit received ${megabytes(firstVisitBytes)} from the server, more than ` +
        megabytes(FIRST_VISIT_LIMIT));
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

    await tap(page, touches, 'Canvas/SafeArea/onMenu/btSettings');
    const graphicsSwitch = 'Canvas/SafeArea/onSettings/pnlSettings/btGraphics';
    for (let taps = 0; (await text(page, graphicsSwitch + '/Label')) !== 'Graphics: ' + GRAPHICS; ++taps) {
      if (taps === 3) fail(`the Graphics switch never shows ${GRAPHICS}`);
      await tap(page, touches, graphicsSwitch);
    }
    await tap(page, touches, 'Canvas/SafeArea/onSettings/btBack');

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

    // The game's work in each frame, and the time between frames as the player sees them: a call of the page's
    // loop that draws nothing (the frame is not due yet) is counted apart.
    await page.evaluate(() => {
      window.battleFrames = { work: [], between: [], passed: 0 };
      let began = 0, previous = 0, drawn = Module.elvenguard.framesDrawn();
      Module.preMainLoop = () => { began = performance.now(); };
      Module.postMainLoop = () => {
        const now = performance.now();
        const drawnNow = Module.elvenguard.framesDrawn();
        if (drawnNow === drawn) {
          ++window.battleFrames.passed;
          return;
        }
        drawn = drawnNow;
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

    link.received = 0;
    const warmFirstFrame = await open(page);
    const reloadBytes = link.received;
    const kept = await text(page, 'Canvas/SafeArea/BlueGold/txtBlueGold');
    if (kept !== landed) fail(`the blue gold was ${landed} before the reload and ${kept} after it`);
    if (valueAt(await state(page), 'LevelGroup1/LevelMarker/XSign', '@active') !== true)
      fail('level 1 is no longer marked as won after the reload');
    await checkPicture(page, '5-reloaded.png');

    // A shared link opens the page straight on its board: a random level's board of five undead and 650 red gold,
    // with an army of three, as `elvenguard code` writes it.
    await page.goto('about:blank');
    await page.goto(url + '#c=181002004M2411F00G0R3CZD');
    await waitUntil('the first frame', () => page.evaluate(() => window.firstFrameAt));
    await touchable(page, 'Canvas/SafeArea/onGame/btStartBattle');
    // Its army stands on the board as ghosts, with the button that buys them.
    await touchable(page, 'Canvas/SafeArea/onGame/btBuyGhostArmy');
    const shared = await state(page);
    const sharedBoard = [valueAt(shared, 'Canvas/SafeArea/RedGold/txtRedGold', '@text'),
      valueAt(shared, 'Canvas/SafeArea/onGame/EnemyCount/txtEnemyUnitCount', '@text')];
    if (sharedBoard.join() !== '650,5') fail(`the shared link's board has ${sharedBoard.join(' red gold and ')} undead`);
    await checkPicture(page, '6-shared-link.png');
    // The address without the link opens the menu again, as the rest of the visit expects.
    await open(page, url);

    // A first visit over a phone's slow link, in a browser of its own.
    const slowLink = await relay(target, SLOW_LINK.bitsPerSecond);
    const slowContext = await launch('profile-slow');
    let slowFirstFrame;
    try {
      const slowPage = slowContext.pages()[0] || (await slowContext.newPage());
      await (await slowContext.newCDPSession(slowPage)).send('Emulation.setCPUThrottlingRate',
        { rate: SLOW_LINK.cpuSlowdown });
      slowFirstFrame = await open(slowPage, slowLink.url);
    } finally {
      await slowContext.close();
      slowLink.close();
    }

    if (!(await page.evaluate(() => navigator.serviceWorker.controller !== null)))
      fail('no service worker controls the page after a reload');
    server.kill();
    await context.setOffline(true);
    await open(page);
    const offline = await text(page, 'Canvas/SafeArea/BlueGold/txtBlueGold');
    if (offline !== landed) fail(`offline the blue gold shows ${offline} instead of ${landed}`);
    await checkPicture(page, '6-offline.png');

    // Whatever stands in the save's place is kept aside whole, the menu says so, and a new game starts.
    const notice = 'Canvas/SafeArea/pnlSaveFault';
    for (const broken of BROKEN_SAVES) {
      const before = await keptAsideSaves(page);
      await page.goto(url + 'manifest.webmanifest');
      await putSaveRecord(page, broken.record);
      expected.pattern = /^error: The save file .*VoGameData\.json cannot be used .* it was moved to .*broken-.* and a new game begins/;
      expected.seen = [];
      await open(page, url);
      const restarted = await text(page, 'Canvas/SafeArea/BlueGold/txtBlueGold');
      if (restarted !== freshBlueGold)
        fail(`after ${broken.what} in the save's place the blue gold shows ${restarted}, not a new game's`);
      if (expected.seen.length !== 1) fail(`nothing said that ${broken.what} in the save's place was kept aside`);
      const said = await text(page, notice + '/txtSaveFault');
      if (!(await locate(page, notice + '/btSaveFaultOk')) || !/moved to .*broken-.*a new game begins/.test(said || ''))
        fail(`the menu does not say that ${broken.what} was kept aside: ${JSON.stringify(said)}`);
      if (broken === BROKEN_SAVES[1]) await checkPicture(page, '7-save-kept-aside.png');
      await waitUntil('the new game in the browser storage', () => page.evaluate(() => !Module.elvenguard.storing()));
      const after = await keptAsideSaves(page);
      const added = Object.keys(after).filter((name) => !(name in before));
      if (added.length !== 1 || JSON.stringify(after[added[0]]) !== JSON.stringify(broken.record))
        fail(`${broken.what} was not kept aside as it was: ${JSON.stringify(added.map((name) => after[name]))}`);
      broken.keptAs = added[0];
    }
    // The next save and load leave them all where they are.
    expected.pattern = null;
    await open(page);
    const keptAtLast = await keptAsideSaves(page);
    for (const broken of BROKEN_SAVES)
      if (JSON.stringify(keptAtLast[broken.keptAs]) !== JSON.stringify(broken.record))
        fail(`${broken.what} kept aside as ${broken.keptAs} did not outlast a save and a reload`);
    if (errors.length) fail('the page reported: ' + errors.join('; '));

    // Today's challenge, on a day the page's clock is set to, from a save in which it is open: the board the desktop
    // makes that day, won once, paid once and kept.
    await page.goto(url + 'manifest.webmanifest');
    await putSaveRecord(page, { mode: 0o100644, text: fs.readFileSync(CHALLENGE.save, 'utf8') });
    // The player who chose the lower frame rate: the page draws no more often, whatever the display's rate.
    await putSaveRecord(page, { mode: 0o100644, text: JSON.stringify({ frameRateCap: 30, graphics: GRAPHICS }) },
      SETTINGS);
    await page.addInitScript((day) => {
      const shift = Date.parse(day + 'T12:00:00Z') - Date.now();
      const realNow = Date.now;
      Date.now = () => realNow() + shift;
    }, CHALLENGE.day);
    await open(page, url);
    const before = (await state(page)).challenge;
    if (before.day !== CHALLENGE.day || before.board !== CHALLENGE.board || !before.open || before.won)
      fail(`the challenge of ${CHALLENGE.day} is not the desktop's board ${CHALLENGE.board}, open and not won: ` +
        JSON.stringify(before));
    const goldBefore = JSON.parse(await page.evaluate((at) => Module.FS.readFile(at, { encoding: 'utf8' }), SAVE)).blueGold;
    await tap(page, touches, 'Canvas/SafeArea/onMenu/pnlChallenge/btChallenge');
    await tap(page, touches, 'Canvas/SafeArea/onLevel/pnlLevelInformation/btGoBatte');
    await touchable(page, 'Canvas/SafeArea/onGame/btStartBattle');
    for (const [unitType, column, row] of CHALLENGE.army)
      await drag(page, touches, 'Canvas/SafeArea/pnlUnitSelection/' + UNIT_BUTTONS[unitType], `tile ${column} ${row}`);
    await tap(page, touches, 'Canvas/SafeArea/onGame/btStartBattle');
    const drawnBefore = await page.evaluate(() => Module.elvenguard.framesDrawn());
    await new Promise((resolve) => setTimeout(resolve, CAPPED_SECONDS * 1000));
    const cappedRate = ((await page.evaluate(() => Module.elvenguard.framesDrawn())) - drawnBefore) / CAPPED_SECONDS;
    if (cappedRate > 36) fail(`with the frame rate set to 30 the battle drew ${cappedRate.toFixed(1)} frames a second`);
    await waitUntil('the end of the challenge', () => locate(page, 'Canvas/SafeArea/onGame/pnlGameEnd'));
    await checkPicture(page, '8-challenge-end.png');
    const challengeTitle = await text(page, 'Canvas/SafeArea/onGame/pnlGameEnd/txtTitle');
    if (challengeTitle !== 'Victory') fail(`the army that wins the challenge on the desktop met ${challengeTitle}`);
    await tap(page, touches, 'Canvas/SafeArea/onGame/pnlGameEnd/pnlVictory/btCollect');
    const goldAfter = await waitUntil('the challenge paid into the save', async () => {
      const gold = JSON.parse(await page.evaluate((at) => Module.FS.readFile(at, { encoding: 'utf8' }), SAVE)).blueGold;
      return gold > goldBefore && gold;
    });
    const after = (await state(page)).challenge;
    if (!after.won || after.streak !== 1) fail(`the challenge won is not kept as today's: ${JSON.stringify(after)}`);

    const interval = (values) => `median ${median(values).toFixed(1)} ms, 95th percentile ` +
      `${percentile(values, 0.95).toFixed(1)} ms`;
    console.log(`web test passed: level 1 won by touch, its reward collected (blue gold ${freshBlueGold} -> ` +
      `${landed}), kept over a reload, started offline, ${BROKEN_SAVES.map((b) => b.what).join(', ')} in the ` +
      `save's place each kept aside and said on screen; the challenge of ${CHALLENGE.day} on the desktop's board ` +
      `${CHALLENGE.board}, won and paid (blue gold ${goldBefore} -> ${goldAfter}), its battle drawn at ${cappedRate.toFixed(1)} frames a ` +
      'second with the frame rate set to 30');
    console.log(`received from the server: ${megabytes(firstVisitBytes)} on the first visit (limit ` +
      `${megabytes(FIRST_VISIT_LIMIT)}), ${megabytes(reloadBytes)} on a reload; files: ${[...downloaded].join(' ')}`);
    console.log(`page open to first frame: ${coldFirstFrame.toFixed(0)} ms on the first visit, ` +
      `${warmFirstFrame.toFixed(0)} ms on a reload, ${slowFirstFrame.toFixed(0)} ms on a first visit over ` +
      `${SLOW_LINK.bitsPerSecond / 1e6} Mbit/s with a ${SLOW_LINK.cpuSlowdown}x slower processor`);
    console.log(`battle: ${frames.work.length} frames (${frames.passed} calls passed), ` +
      `${interval(frames.between)} between frames, median ` +
      `${median(frames.work).toFixed(1)} ms of game work in a frame; a blank WebGL 2 page: ${interval(blank)}; ` +
      `ratio ${(median(frames.between) / median(blank)).toFixed(2)} (median), ` +
      `${(percentile(frames.between, 0.95) / percentile(blank, 0.95)).toFixed(2)} (95th percentile) ` +
      `(Graphics: ${GRAPHICS}, ${PHONE.width}x${PHONE.height} CSS px at ${PHONE.deviceScaleFactor}x, headless ` +
      'Chromium, software WebGL)');
    console.log('screenshots in ' + work);
  } finally {
    await context.close();
    server.kill();
    link.close();
  }
}

main().catch((error) => {
  console.error('web test failed: ' + error.message);
  process.exit(1);
});
