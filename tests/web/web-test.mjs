// The browser build, played in headless Chromium: a level by the built-in player, its screenshot at a fixed
// game time, a reload that keeps the saved level and an offline reload that still plays; presses on several
// phone shapes; a hidden page; the page's answers to a browser without WebGL 2, to storage faults and to a bad
// query; what is served, and the installability Chromium sees. Prints the figures the README quotes (sizes as
// served, first frame on a throttled link, headless speed).
//
//   node tests/web/web-test.mjs [--build build/web] [--screenshot FILE] [--figures N] [--only WORDS]
// (--only runs the tests whose names contain WORDS; --figures 0 measures nothing.)
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import {execFile} from 'node:child_process';
import os from 'node:os';
import path from 'node:path';
import {createRequire} from 'node:module';
import {serve} from '../../web/serve.mjs';

const options = {build: 'build/web', screenshot: null, figures: 1, only: '', playwright: process.env.PLAYWRIGHT_CORE,
                 lighthouse: process.env.LIGHTHOUSE};
for (let i = 2; i < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
options.screenshot ??= path.join(options.build, 'screenshot.png');
const {chromium} = createRequire(import.meta.url)(options.playwright || 'playwright-core');

const GameSeconds = 34;  // the first level (40 items) is won and saved within it
const ShotSeconds = 9;  // game time of the mid-level screenshot
const PageTimeout = 120_000;

// Console lines of these kinds are noise from the page or the game; a clean run has none but these warnings:
// the local ad network's test-ad notes (as on the desktop) and the one SDL's audio output earns from Chromium.
const NoisyKinds = new Set(['error', 'warning']);
const ExpectedWarnings = [
  /^\[[\d:.]+\] \[warning\] (App Open|Banner|Interstitial|Rewarded) Test Ads are enabled$/,
  /^The ScriptProcessorNode is deprecated/,
];
const isNoise = (message) =>
  NoisyKinds.has(message.type()) &&
  !(message.type() === 'warning' && ExpectedWarnings.some((pattern) => pattern.test(message.text())));
const DownloadLimitBytes = 1.3e6;  // wasm, data and js as served, compressed
const WasmLimitBytes = 800e3;      // the wasm alone, which sets the first frame on a phone's link
// The camera follows the hole, which on every screen sits here: the middle, at 65% of the height from the top,
// just over the upgrade cards, where the hole camera's view puts it (the box is a share of the canvas's width
// and height around that point).
const HoleBox = {x: 0.5, y: 0.65, halfWidth: 0.16, halfHeight: 0.07};
const Throttled = {offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8};

const Portrait = {viewport: {width: 540, height: 960}, deviceScaleFactor: 1};

async function openPage(browser, query, {initScript, context, contextOptions} = {}) {
  const ownContext = !context;
  context ??= await browser.newContext({...Portrait, ...contextOptions});
  const page = await context.newPage();
  const noise = [];
  const lines = [];
  page.on('console', (message) => {
    lines.push(message.text());
    if (isNoise(message)) noise.push(`${message.type()}: ${message.text()}`);
  });
  page.on('pageerror', (error) => noise.push(`page error: ${error.message}`));
  if (initScript) await page.addInitScript(initScript);
  await page.goto(baseUrl + 'sinkhole.html' + query);
  return {page, noise, lines, close: () => (ownContext ? context.close() : page.close())};
}

// The summary line the game printed when its run stopped, or a failure naming what the page showed instead.
async function summaryOf(page) {
  await page.waitForFunction(
      () => document.getElementById('summary').dataset.done || !document.getElementById('message').hidden, null,
      {timeout: PageTimeout});
  const message = await page.locator('#message').textContent();
  assert.equal(message, '', `the page showed a message instead of playing: ${message}`);
  return JSON.parse(await page.locator('#summary').textContent());
}

async function messageOf(page) {
  await page.locator('#message').waitFor({state: 'visible', timeout: PageTimeout});
  return page.locator('#message').textContent();
}

const firstFrame = (page) =>
  page.waitForFunction(() => window.sinkhole.firstFrameMs !== null, null, {timeout: PageTimeout});
const gameSeconds = (page) => page.evaluate(() => window.sinkhole.gameSeconds);
const waitForGameSeconds = (page, seconds) =>
  page.waitForFunction((s) => window.sinkhole.gameSeconds >= s, seconds, {timeout: PageTimeout});
const noticesOf = (page) => page.evaluate(() => window.sinkhole.notices);

// Shares of the hole's dark pit inside the box where the hole sits and outside it, and of the most common
// colour (a blank or a flat canvas is nearly all one), measured by the browser's own PNG decoder.
async function sceneColours(page, png) {
  return page.evaluate(async ({base64, box}) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + base64;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const shades = new Map();
    const pit = {inside: 0, outside: 0, insideCount: 0};
    for (let i = 0; i < pixels.length; i += 4) {
      const [r, g, b] = [pixels[i], pixels[i + 1], pixels[i + 2]];
      const x = (i / 4) % image.width / image.width;
      const y = Math.floor(i / 4 / image.width) / image.height;
      const inBox = Math.abs(x - box.x) <= box.halfWidth && Math.abs(y - box.y) <= box.halfHeight;
      const dark = r + g + b < 150 && b >= r;
      if (inBox) {
        pit.insideCount++;
        if (dark) pit.inside++;
      } else if (dark) {
        pit.outside++;
      }
      const shade = (r >> 4) << 8 | (g >> 4) << 4 | b >> 4;
      shades.set(shade, (shades.get(shade) || 0) + 1);
    }
    const count = pixels.length / 4;
    return {pitInBox: pit.inside / pit.insideCount, pitElsewhere: pit.outside / (count - pit.insideCount),
            mostCommon: Math.max(...shades.values()) / count};
  }, {base64: png.toString('base64'), box: HoleBox});
}

// Cache of this build: present once the service worker has installed it whole. Its page names its build.
const offlineCopy = (page) => page.evaluate(async () => {
  const registration = await navigator.serviceWorker.ready;
  const names = await caches.keys();
  const cache = await caches.open('sinkhole-' + window.sinkhole.build);
  const cachedPage = await (await cache.match('sinkhole.html')).text();
  return {active: !!registration.active, names, files: (await cache.keys()).map((r) => new URL(r.url).pathname),
          pageBuild: /\/\*@build@\*\/\{id: '([0-9a-f]+)'/.exec(cachedPage)?.[1]};
});

const tests = [];
const test = (name, body) => tests.push({name, body});
const shapes = [];  // what the presses test found on each phone shape, for the figures
const startFigures = [];  // the longest main-thread task of the start with the CPU 4x slower and a slow link, ms

test('plays a level, shows the hole at a fixed game time, keeps the saved level over a reload and plays offline',
     async (browser) => {
  const context = await browser.newContext(Portrait);
  const run = await openPage(browser, `?autoplay&seconds=${GameSeconds}&seed=3&scene=Hole`, {context});
  const held = await run.page.evaluate((s) => window.sinkhole.holdAt(s), ShotSeconds);
  assert.ok(held < ShotSeconds + 0.5, `the hold came late, at ${held} s of game time`);
  await run.page.evaluate(() => { document.getElementById('notice').hidden = true; });
  const png = await run.page.locator('#canvas').screenshot({path: options.screenshot});
  await run.page.evaluate(() => Module.resumeMainLoop());
  const colours = await sceneColours(run.page, png);
  // Items falling in cover part of the pit (about a third of the box is pit when nothing covers it), never all
  // of it; elsewhere the pit's dark is all but absent.
  assert.ok(colours.pitInBox > 0.05 && colours.pitInBox > 10 * colours.pitElsewhere && colours.mostCommon < 0.5,
            `the screenshot does not show the room with the hole in its place: ${JSON.stringify(colours)}`);
  const summary = await summaryOf(run.page);
  assert.ok(summary.items_collected > 0, `nothing collected: ${JSON.stringify(summary)}`);
  assert.ok(summary.level >= 1, `the first level was not won and saved: ${JSON.stringify(summary)}`);
  assert.deepEqual(run.noise, []);
  const analytics = await run.page.evaluate(() => FS.readFile('/data/analytics.jsonl', {encoding: 'utf8'}));
  assert.match(analytics, /"level_start"/, 'analytics wrote no level start: its dependency check never finished');
  await run.page.waitForFunction(() => window.sinkhole.storageIdle(), null, {timeout: PageTimeout});
  const copy = await offlineCopy(run.page);
  assert.ok(copy.active, 'no service worker took charge');
  for (const file of ['sinkhole.html', 'sinkhole.js', 'sinkhole.wasm', 'sinkhole.data'])
    assert.ok(copy.files.includes('/' + file), `the offline copy lacks ${file}: ${copy.files}`);
  const build = await run.page.evaluate(() => window.sinkhole.build);
  assert.deepEqual(copy.names, ['sinkhole-' + build], 'caches of other builds are kept');
  assert.equal(copy.pageBuild, build, 'the cached page is not of its cache\'s build');
  await run.close();

  const reload = await openPage(browser, '?autoplay&seconds=1&scene=Hole', {context});
  const reloaded = await summaryOf(reload.page);
  assert.equal(reloaded.level, summary.level, 'the reloaded page lost the saved level');
  assert.equal(reloaded.money, summary.money, 'the reloaded page lost the saved money');
  assert.deepEqual(reload.noise, []);
  await reload.close();

  await context.setOffline(true);
  const offline = await openPage(browser, '?autoplay&levels=1&seconds=60&seed=3&scene=Hole', {context});
  const played = await summaryOf(offline.page);
  assert.equal(played.levels_ended, 1, `offline, the level did not end: ${JSON.stringify(played)}`);
  assert.ok(played.items_collected > 0, `offline, nothing collected: ${JSON.stringify(played)}`);
  assert.deepEqual(offline.noise, []);
  await context.close();
});

test('presses reach the first level\'s pop-up and the joystick on phone shapes, portrait or landscape',
     async (browser) => {
  const tap = (page, x, y) => page.touchscreen.tap(x, y);
  const click = async (page, x, y) => {
    await page.mouse.move(x, y);
    await page.mouse.down();
    await page.mouse.up();
  };
  const drag = async (page, x, y) => {
    const session = await page.context().newCDPSession(page);
    const touch = (type, points) => session.send('Input.dispatchTouchEvent', {type, touchPoints: points});
    await touch('touchStart', [{x, y}]);
    for (let step = 1; step <= 8; step++) await touch('touchMove', [{x: x + 6 * step, y: y - 8 * step}]);
    await touch('touchEnd', []);
  };
  // Where the pop-up's button and the joystick's floor are, as shares of the game's portrait picture.
  const Button = {x: 0.5, y: 622 / 960};
  const Joystick = {x: 0.5, y: 800 / 960};
  const cases = [
    {name: 'mouse, 540x960 at DPR 2', viewport: {width: 540, height: 960}, scale: 2, touch: false, press: click},
    {name: 'touch, 390x844 at DPR 3', viewport: {width: 390, height: 844}, scale: 3, touch: true, press: tap},
    {name: 'touch drag, 360x800 at DPR 2', viewport: {width: 360, height: 800}, scale: 2, touch: true, press: tap,
     joystick: drag},
    {name: 'touch, landscape 844x390 at DPR 2', viewport: {width: 844, height: 390}, scale: 2, touch: true,
     press: tap},
  ];
  for (const c of cases) {
    const run = await openPage(browser, '?trace-events&seconds=7&scene=Hole', {
      contextOptions: {viewport: c.viewport, deviceScaleFactor: c.scale, hasTouch: c.touch},
      initScript: () => {
        // The audio context as the page's own first-press handler left it, seen from a later handler.
        window.addEventListener('pointerdown', () => {
          const context = window.Module && Module.SDL2 && Module.SDL2.audioContext;
          window.audioInFirstPress ??= context ? context.state : 'none';
        });
      },
    });
    await firstFrame(run.page);
    const canvas = await run.page.evaluate(() => {
      const element = document.getElementById('canvas');
      const context = window.Module.SDL2 && Module.SDL2.audioContext;
      return {width: element.width, height: element.height, cssWidth: element.clientWidth,
              cssHeight: element.clientHeight, audio: context ? context.state : 'none'};
    });
    assert.deepEqual([canvas.cssWidth, canvas.cssHeight], [c.viewport.width, c.viewport.height],
                     `${c.name}: the canvas does not fill the viewport`);
    const scale = Math.min(2, c.scale);
    assert.deepEqual([canvas.width, canvas.height], [scale * canvas.cssWidth, scale * canvas.cssHeight],
                     `${c.name}: the drawing buffer is not the viewport at DPR ${scale}`);
    assert.equal(canvas.audio, 'none', `${c.name}: sound started before the first touch`);
    shapes.push(`${c.viewport.width}x${c.viewport.height}@${c.scale}: canvas ${canvas.cssWidth}x${canvas.cssHeight}, ` +
                `buffer ${canvas.width}x${canvas.height}`);
    // The game's portrait picture: the whole canvas, or its 9:16 middle on a landscape screen.
    const width = Math.min(c.viewport.width, c.viewport.height * 9 / 16);
    const left = (c.viewport.width - width) / 2;
    const at = (share) => [left + share.x * width, share.y * c.viewport.height];
    await waitForGameSeconds(run.page, 3);  // the pop-up's continue button has grown in
    await run.page.screenshot({path: path.join(options.build, `screenshot-${c.viewport.width}x${c.viewport.height}.png`)});
    await c.press(run.page, ...at(Button));
    await run.page.waitForTimeout(800);
    await (c.joystick || c.press)(run.page, ...at(Joystick));
    await summaryOf(run.page);
    for (const event of ['HoleUIEvents.TutorialPopUpContinue', 'HoleGameplayEvents.StartedMoving']) {
      const raised = run.lines.filter((line) => line === `event ${event}`);
      assert.equal(raised.length, 1, `${c.name}: ${event} raised ${raised.length} times, not once`);
    }
    assert.equal(await run.page.evaluate(() => window.audioInFirstPress), 'running',
                 `${c.name}: the first press did not start the sound inside its own handler`);
    assert.deepEqual(run.noise, [], c.name);
    await run.close();
  }
});

test('a hidden page holds game time and suspends its sound; focus moving away changes nothing', async (browser) => {
  const run = await openPage(browser, '?autoplay&seconds=40&seed=3&scene=Hole', {
    initScript: () => {
      let hidden = false;
      Object.defineProperty(document, 'hidden', {get: () => hidden});
      Object.defineProperty(document, 'visibilityState', {get: () => (hidden ? 'hidden' : 'visible')});
      window.setHidden = (value) => {
        hidden = value;
        document.dispatchEvent(new Event('visibilitychange'));
      };
    },
  });
  await firstFrame(run.page);
  await run.page.mouse.click(5, 5);  // sound may start
  await waitForGameSeconds(run.page, 2);
  const audio = () => run.page.evaluate(() => Module.SDL2.audioContext.state);
  await run.page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', null, {timeout: PageTimeout});

  await run.page.evaluate(() => window.dispatchEvent(new FocusEvent('blur')));
  const blurred = await gameSeconds(run.page);
  await waitForGameSeconds(run.page, blurred + 0.5);
  await run.page.evaluate(() => window.dispatchEvent(new FocusEvent('focus')));

  await run.page.evaluate(() => window.setHidden(true));
  await run.page.waitForTimeout(300);  // the frame that hears of it
  const hiddenAt = await gameSeconds(run.page);
  await run.page.waitForTimeout(1500);
  assert.equal(await gameSeconds(run.page), hiddenAt, 'game time ran on while the page was hidden');
  assert.equal(await audio(), 'suspended', 'the sound ran on while the page was hidden');

  await run.page.evaluate(() => window.setHidden(false));
  await waitForGameSeconds(run.page, hiddenAt + 0.5);
  const back = await gameSeconds(run.page);
  assert.ok(back < hiddenAt + 1.5, `the return counted the time away: ${hiddenAt} s, then ${back} s`);
  assert.equal(await audio(), 'running', 'the sound did not come back with the page');
  assert.deepEqual(run.noise, []);
  await run.close();
});

test('a new build replaces the offline copy of the old one', async (browser) => {
  // A copy of the build, served on its own, becomes the next build by a new id in its page and worker.
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'sinkhole-next-build-'));
  for (const file of fs.readdirSync(options.build))
    if (/^(sinkhole\.(html|js|wasm|data)|sw\.js|manifest\.webmanifest|.*\.png)$/.test(file))
      fs.copyFileSync(path.join(options.build, file), path.join(folder, file));
  const copy = await serve(folder);
  const context = await browser.newContext(Portrait);
  try {
    const page = await context.newPage();
    await page.goto(copy.url + 'sinkhole.html?seconds=30&scene=Hole');
    await firstFrame(page);
    const old = await offlineCopy(page);
    const next = 'feedfacefeedface';
    for (const file of ['sw.js', 'sinkhole.html']) {
      const where = path.join(folder, file);
      fs.writeFileSync(where, fs.readFileSync(where, 'utf8').replaceAll(old.pageBuild, next));
    }
    await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
    // The new worker fills its cache, takes over and deletes the old one.
    const deadline = Date.now() + PageTimeout;
    const cacheState = () => page.evaluate(async () => {
      const names = await caches.keys();
      const registration = await navigator.serviceWorker.getRegistration();
      return registration.waiting || registration.installing ? 'installing' : names.join();
    });
    while (await cacheState() !== 'sinkhole-' + next) {
      assert.ok(Date.now() < deadline, 'the new build never replaced the old cache');
      await page.waitForTimeout(200);
    }
    await page.goto(copy.url + 'sinkhole.html?seconds=1&scene=Hole');
    assert.equal(await page.evaluate(() => window.sinkhole.build), next, 'the page is still the old build\'s');
    await summaryOf(page);
  } finally {
    await context.close();
    copy.server.close();
    fs.rmSync(folder, {recursive: true, force: true});
  }
});

test('a service worker that fails to install leaves the game playing, online', async (browser) => {
  const context = await browser.newContext(Portrait);
  const run = await openPage(browser, '?autoplay&seconds=6&seed=3&scene=Hole', {context});
  // Only the worker asks for the icons, after the first frame: refusing one fails its install.
  await context.route('**/icon-512.png', (route) => route.abort());
  await firstFrame(run.page);
  const summary = await summaryOf(run.page);
  assert.ok(summary.frames > 0);
  const worker = await run.page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    await new Promise((resolve) => setTimeout(resolve, 2000));  // the install's end
    return {active: !!(registration && registration.active), caches: await caches.keys()};
  });
  assert.deepEqual(worker, {active: false, caches: []}, 'a half-filled cache took charge');
  await run.close();
  const again = await openPage(browser, '?autoplay&seconds=2&scene=Hole', {context});
  await summaryOf(again.page);
  assert.deepEqual(again.noise, []);
  await context.close();
});

test('without WebGL 2 the page says so instead of hanging', async (browser) => {
  const run = await openPage(browser, '?autoplay&seconds=2', {
    initScript: () => {
      const getContext = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
        return kind === 'webgl2' ? null : getContext.call(this, kind, ...rest);
      };
    },
  });
  assert.match(await messageOf(run.page), /needs WebGL 2/);
  assert.equal(await run.page.locator('#summary').textContent(), '');
  await run.close();
});

// Where the page's lines sit, in the game's reference units (1080x1920 fitted into the canvas): below the
// HUD's top row (its settings button ends 304 units from the top) and above the pop-ups (which reach at most
// 420 units above the middle), so never over a button, the joystick or the banner.
async function noticeClearOfTheGame(page) {
  const box = await page.locator('#notice').boundingBox();
  const {width, height} = page.viewportSize();
  const unit = Math.min(width / 1080, height / 1920);
  return box.y >= 304 * unit && box.y + box.height <= height / 2 - 420 * unit ? null :
      `the line at ${JSON.stringify(box)} is not clear of the HUD's row and the pop-ups (unit ${unit} px)`;
}

test('storage faults each give one line on the page, clear of the game\'s buttons, and play goes on',
     async (browser) => {
  const refusePersistence = () => {
    navigator.storage.persisted = () => Promise.resolve(false);
    navigator.storage.persist = () => Promise.resolve(false);
  };
  const cases = [
    {name: 'storage refused', notice: /^Progress will not be kept/,
     initScript: () => Object.defineProperty(window, 'indexedDB', {
       value: {open: () => { throw new DOMException('storage is off in private windows', 'SecurityError'); }},
     })},
    {name: 'persistence refused', notice: /^Saves may be cleared/, initScript: refusePersistence},
    {name: 'lock refused', notice: /^Saving without a tab lock: the browser refused it/,
     initScript: () => {
       navigator.locks.request = () => Promise.reject(new DOMException('no locks here', 'SecurityError'));
     }},
    {name: 'quota exceeded once', notice: /^Storage is full/,
     initScript: () => {
       const put = IDBObjectStore.prototype.put;
       let refusals = 1;
       IDBObjectStore.prototype.put = function (...rest) {
         if (refusals-- > 0) throw new DOMException('the disk is full', 'QuotaExceededError');
         return put.apply(this, rest);
       };
     }},
  ];
  for (const c of cases) {
    for (const viewport of [Portrait.viewport, {width: 844, height: 390}]) {
      const context = await browser.newContext({...Portrait, viewport});
      const run = await openPage(browser, '?autoplay&seconds=12&seed=3&scene=Hole', {initScript: c.initScript, context});
      await run.page.waitForFunction(() => window.sinkhole.notices.length > 0, null, {timeout: PageTimeout});
      assert.ok(await run.page.locator('#notice').isVisible(), `${c.name}: the line is not on the page`);
      assert.equal(await noticeClearOfTheGame(run.page), null, `${c.name}, ${viewport.width}x${viewport.height}`);
      const summary = await summaryOf(run.page);
      assert.ok(summary.items_collected > 0, `${c.name}: play stopped: ${JSON.stringify(summary)}`);
      const notices = (await noticesOf(run.page)).filter((line) => !/^Saves may be cleared/.test(line) ||
                                                                   c.name === 'persistence refused');
      assert.equal(notices.length, 1, `${c.name}: ${JSON.stringify(notices)}`);
      assert.match(notices[0], c.notice, c.name);
      assert.deepEqual(run.noise, [], c.name);
      if (c.name === 'persistence refused') {
        // Said once per installation: the next visit, refused as well, says nothing.
        await run.close();
        const next = await openPage(browser, '?autoplay&seconds=4&seed=3&scene=Hole', {initScript: c.initScript, context});
        await summaryOf(next.page);
        assert.deepEqual(await noticesOf(next.page), [], 'the persistence line came again on the next visit');
      }
      if (c.name === 'quota exceeded once') {
        // The next write tried again: the game's files reached storage after all.
        await run.page.waitForFunction(() => window.sinkhole.storageIdle(), null, {timeout: PageTimeout});
        const next = await openPage(browser, '?seconds=1&scene=Hole', {context});
        await summaryOf(next.page);
        const kept = await next.page.evaluate(() => FS.readFile('/data/analytics.jsonl', {encoding: 'utf8'}));
        assert.match(kept, /"level_start"/, 'after the quota error, no later write was kept');
      }
      await context.close();
    }
  }
});

test('storage cleared under the game is found at the next write, which writes all progress again', async (browser) => {
  const context = await browser.newContext(Portrait);
  const run = await openPage(browser, '?autoplay&seconds=40&levels=1&seed=3&scene=Hole', {context});
  await waitForGameSeconds(run.page, 4);  // the level has started: its first analytics lines are stored
  await run.page.waitForFunction(() => window.sinkhole.storageIdle(), null, {timeout: PageTimeout});
  const session = await context.newCDPSession(run.page);
  await session.send('Storage.clearDataForOrigin', {origin: new URL(baseUrl).origin, storageTypes: 'indexeddb'});
  await run.page.waitForFunction(() => window.sinkhole.notices.some((line) => /had cleared/.test(line)), null,
                                 {timeout: PageTimeout});
  const summary = await summaryOf(run.page);
  assert.ok(summary.level >= 1, `the level was not won: ${JSON.stringify(summary)}`);
  await run.page.waitForFunction(() => window.sinkhole.storageIdle(), null, {timeout: PageTimeout});
  assert.deepEqual((await noticesOf(run.page)).filter((line) => !/^Saves may be cleared/.test(line)),
                   ['The browser had cleared the game\'s storage: all progress is saved again.']);
  assert.deepEqual(run.noise, []);
  await run.close();

  const next = await openPage(browser, '?seconds=1&scene=Hole', {context});
  assert.equal((await summaryOf(next.page)).level, summary.level, 'the level won after the clear was not kept');
  const kept = await next.page.evaluate(() => FS.readFile('/data/analytics.jsonl', {encoding: 'utf8'}));
  assert.match(kept, /"level_start"/, 'what was written before the clear was not written again');
  await context.close();
});

test('with two tabs open the first keeps the saves; when it closes the second takes them over', async (browser) => {
  const context = await browser.newContext(Portrait);
  const first = await openPage(browser, '?seconds=90&scene=Hole', {context});
  await firstFrame(first.page);
  // Something only the first tab wrote: the second finds it once it reads the saves back from storage.
  await first.page.evaluate(() => {
    FS.writeFile('/data/first-tab.txt', 'saved by the first tab');
    Module.sinkholePersist();
  });
  await first.page.waitForFunction(() => window.sinkhole.storageIdle(), null, {timeout: PageTimeout});
  const second = await openPage(browser, '?autoplay&seconds=60&levels=1&seed=3&scene=Hole', {context});
  await waitForGameSeconds(second.page, 3);
  const others = (page) => noticesOf(page).then((lines) => lines.filter((line) => !/^Saves may be cleared/.test(line)));
  assert.deepEqual(await others(second.page), ['The game is open in another tab: this one plays without saving.']);
  assert.equal(await second.page.evaluate(() => window.sinkhole.savesHeld), false);
  assert.equal(await first.page.evaluate(() => window.sinkhole.savesHeld), true);
  assert.deepEqual(await others(first.page), []);

  await first.close();
  await second.page.waitForFunction(() => window.sinkhole.savesHeld, null, {timeout: PageTimeout});
  assert.deepEqual((await others(second.page)).slice(1),
                   ['The other tab has closed: this one saves now, from the progress saved there.']);
  assert.equal(await second.page.evaluate(() => FS.readFile('/data/first-tab.txt', {encoding: 'utf8'})),
               'saved by the first tab', 'the second tab did not read the saves back from storage');
  const summary = await summaryOf(second.page);
  assert.ok(summary.level >= 1, `the level was not won: ${JSON.stringify(summary)}`);
  await second.page.waitForFunction(() => window.sinkhole.storageIdle(), null, {timeout: PageTimeout});
  assert.deepEqual(second.noise, []);
  await second.close();
  const next = await openPage(browser, '?seconds=1&scene=Hole', {context});
  assert.equal((await summaryOf(next.page)).level, summary.level, 'the second tab\'s win was not saved');
  await context.close();
});

test('links: a shared link plays, a bad option shows the usage on a readable page, ?help and ?version their text',
     async (browser) => {
  // Keys that messengers and social apps add, and one that only looks like an option, go no further.
  const shared = await openPage(browser, '?utm_source=share&fbclid=abc&fly&seconds=2&scene=Hole');
  const summary = await summaryOf(shared.page);
  assert.ok(summary.frames > 0);
  assert.deepEqual(await shared.page.evaluate(() => window.sinkhole.ignoredKeys), ['utm_source', 'fbclid', 'fly']);
  const listed = shared.lines.filter((line) => /ignored/.test(line));
  assert.deepEqual(listed, ['not options of the game, ignored: utm_source, fbclid, fly']);
  assert.deepEqual(shared.noise, []);
  await shared.close();

  const Phone = {viewport: {width: 360, height: 800}, deviceScaleFactor: 2};
  const cases = [
    {query: '?seconds=soon', exitCode: 2, heading: 'Sinkhole could not start', says: /--seconds: expected a number/},
    {query: '?scene=Attic&utm_source=share', exitCode: 2, heading: 'Sinkhole could not start', says: /Attic/},
    {query: '?headless=yes', exitCode: 2, heading: 'Sinkhole could not start', says: /is a flag/},
    {query: '?help', exitCode: null, heading: 'Sinkhole\'s options', says: /as its query/},
    {query: '?version', exitCode: null, heading: 'Sinkhole', says: /sinkhole \d+\.\d+/},
  ];
  for (const c of cases) {
    const run = await openPage(browser, c.query, {contextOptions: Phone});
    const message = await messageOf(run.page);
    const shown = await run.page.evaluate(() => {
      const page = document.getElementById('message');
      const texts = [...page.querySelectorAll('h1, p, dt, dd')];
      return {heading: page.querySelector('h1').textContent, keys: [...page.querySelectorAll('dt')].map((dt) => dt.textContent),
              smallestPx: Math.min(...texts.map((element) => parseFloat(getComputedStyle(element).fontSize))),
              overflows: page.scrollWidth > page.clientWidth, canvasShown: !document.getElementById('canvas').hidden};
    });
    assert.equal(shown.heading, c.heading, c.query);
    assert.match(message, c.says, c.query);
    assert.ok(shown.smallestPx >= 16 && !shown.overflows && !shown.canvasShown,
              `${c.query}: not a readable page on a 360 px phone: ${JSON.stringify(shown)}`);
    if (c.query !== '?version') {
      // The options as the page takes them, the page's own data directory left out.
      for (const key of ['autoplay', 'seconds=S', 'seed=N', 'help']) assert.ok(shown.keys.includes(key), `${c.query}: no ${key}`);
      assert.ok(!shown.keys.some((key) => key.startsWith('data-dir')), `${c.query}: ${shown.keys}`);
    }
    assert.equal(await run.page.evaluate(() => window.sinkhole.exitCode), c.exitCode, c.query);
    await run.close();
  }
});

// Lighthouse's verdict on a page, from the same Chromium (scripts/web-test installs Lighthouse from npm beside
// the browser driver): its category scores and the audits that failed.
function lighthouse(url, categories, extraFlags = []) {
  return new Promise((resolve, reject) => {
    execFile(process.execPath, [
      options.lighthouse, url, '--quiet', '--output=json', '--output-path=stdout', `--chrome-path=${launchOptions.executablePath}`,
      `--chrome-flags=--headless=new --no-sandbox ${launchOptions.args.join(' ')}`,
      `--only-categories=${categories.join(',')}`, ...extraFlags,
    ], {maxBuffer: 64 << 20}, (error, stdout) => {
      if (error) return reject(error);
      const report = JSON.parse(stdout);
      const failed = Object.values(report.audits)
          .filter((audit) => audit.scoreDisplayMode === 'binary' && audit.score === 0).map((audit) => audit.id);
      resolve({scores: Object.fromEntries(Object.entries(report.categories).map(([id, c]) => [id, c.score])),
               failed, report});
    });
  });
}

test('accessibility: the page zooms, its texts pass Lighthouse, and the HUD\'s smallest text is 12 CSS px',
     async (browser) => {
  const html = fs.readFileSync(path.join(options.build, 'sinkhole.html'), 'utf8');
  const viewport = /<meta name="viewport" content="([^"]*)"/.exec(html)[1];
  assert.ok(!/user-scalable\s*=\s*(no|0)|maximum-scale\s*=\s*[0-4](\.|,|$)/.test(viewport), `zoom is off: ${viewport}`);
  const run = await openPage(browser, '?seconds=6&scene=Hole');
  await firstFrame(run.page);
  const touch = await run.page.evaluate(() => ({
    canvas: getComputedStyle(document.getElementById('canvas')).touchAction,
    page: getComputedStyle(document.body).touchAction,
  }));
  assert.deepEqual(touch, {canvas: 'none', page: 'auto'}, 'the canvas does not take its own touches, or the page does');
  await run.close();

  // At rest, 4 s into the first level: the HUD, the tutorial's pop-up and the banner. A portrait phone holds
  // every label at 12 CSS px; a landscape tab's figure is printed (its portrait picture is 219 px wide, which
  // no label of the portrait layout can fill to 12 px).
  for (const viewport of [{width: 360, height: 800}, {width: 844, height: 390}]) {
    const shape = await openPage(browser, '?seconds=8&scene=Hole', {contextOptions: {viewport, deviceScaleFactor: 2}});
    await shape.page.evaluate(() => window.sinkhole.holdAt(4));
    const smallest = await shape.page.evaluate(() => window.sinkhole.smallestText);
    shapes.push(`smallest HUD text at ${viewport.width}x${viewport.height}: ${smallest.px.toFixed(1)} CSS px ` +
                `("${smallest.text}")`);
    // 12 CSS px, to the drawing buffer's rounding.
    if (viewport.height > viewport.width)
      assert.ok(smallest.px >= 11.99, `${viewport.width}x${viewport.height}: "${smallest.text}" is ${smallest.px} CSS px`);
    await shape.close();
  }

  for (const query of ['', '?seconds=soon']) {
    const {scores, failed} = await lighthouse(baseUrl + 'sinkhole.html' + query, ['accessibility', 'best-practices']);
    assert.deepEqual({scores, failed}, {scores: {accessibility: 1, 'best-practices': 1}, failed: []}, query || 'the game');
  }
});

test('the loading screen is the page\'s from its first byte, and the game\'s own follows in its place',
     async (browser) => {
  const context = await browser.newContext(Portrait);
  const page = await context.newPage();
  const fonts = [];
  page.on('request', (request) => { if (request.resourceType() === 'font') fonts.push(request.url()); });
  let release;
  const wasmHeld = new Promise((resolve) => { release = resolve; });
  await page.route('**/sinkhole.wasm', async (route) => {
    await wasmHeld;
    await route.continue();
  });
  await page.goto(baseUrl + 'sinkhole.html?seconds=6');
  const before = await page.evaluate(async () => {
    await document.fonts.ready;
    const bar = document.getElementById('bar').getBoundingClientRect();
    return {titleFont: document.fonts.check('190px "Sinkhole Title"'), bar: [bar.x, bar.y, bar.width, bar.height],
            title: document.querySelector('#splash .title').textContent};
  });
  assert.deepEqual(fonts, [], 'the title\'s font is not in the page itself');
  assert.ok(before.titleFont && before.title === 'SINKHOLE', JSON.stringify(before));
  // The game's bar: 760x64 reference units, 560 below the middle, on a canvas 1080x1920 units fitted whole.
  const unit = Math.min(540 / 1080, 960 / 1920);
  const expected = [270 - 380 * unit, 480 + (560 - 32) * unit, 760 * unit, 64 * unit];
  before.bar.forEach((value, i) => assert.ok(Math.abs(value - expected[i]) < 1.5, `the bar is at ${before.bar}`));
  const pageShot = await page.screenshot();

  // The game's loading screen once its word and bar have grown in, held there for a picture.
  await page.evaluate(() => { window.sinkhole.holdAt(1.0); });  // not awaited: the wasm is still held back
  release();
  await page.waitForFunction(() => window.sinkhole.gameSeconds >= 1.0, null, {timeout: PageTimeout});
  await page.waitForFunction(() => document.getElementById('splash').hidden, null, {timeout: PageTimeout});
  const gameShot = await page.screenshot();
  // Blocks of 20 px that differ between the two, beyond the word and the bar (which the game grows in anew).
  const differing = await page.evaluate(async ({first, second}) => {
    const pixels = async (base64) => {
      const image = new Image();
      image.src = 'data:image/png;base64,' + base64;
      await image.decode();
      const canvas = new OffscreenCanvas(image.width, image.height);
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      return context.getImageData(0, 0, image.width, image.height);
    };
    const [a, b] = [await pixels(first), await pixels(second)];
    const Block = 20;
    let blocks = 0, differ = 0;
    for (let y = 0; y + Block <= a.height; y += Block) {
      if (y + Block > 480 + 380 * 0.5 && y < 480 + 620 * 0.5) continue;  // the word and the bar
      for (let x = 0; x + Block <= a.width; x += Block) {
        const mean = (image) => {
          const sum = [0, 0, 0];
          for (let j = y; j < y + Block; j++)
            for (let i = x; i < x + Block; i++)
              for (let c = 0; c < 3; c++) sum[c] += image.data[(j * image.width + i) * 4 + c];
          return sum.map((value) => value / (Block * Block));
        };
        const [ma, mb] = [mean(a), mean(b)];
        blocks++;
        if (ma.reduce((total, value, c) => total + Math.abs(value - mb[c]), 0) > 30) differ++;
      }
    }
    return differ / blocks;
  }, {first: pageShot.toString('base64'), second: gameShot.toString('base64')});
  assert.ok(differing < 0.08, `${(100 * differing).toFixed(1)}% of the screen changed as the game took over`);
  await page.evaluate(() => Module.resumeMainLoop());
  await context.close();
});

// The start's shape, not its speed (a timed target belongs to the figures): the wasm is compiled as it
// arrives, the compile begun by the page well before the last byte, and the game's start runs over several
// animation frames rather than in the one task that calls main. The longest main-thread task from the
// navigation into the first level, with the CPU 4x slower, is printed with the figures.
test('the start streams its compile and comes in slices between frames', async (browser) => {
  const context = await browser.newContext(Portrait);
  const page = await context.newPage();
  const session = await context.newCDPSession(page);
  await session.send('Network.enable');
  await session.send('Network.setCacheDisabled', {cacheDisabled: true});
  await session.send('Network.emulateNetworkConditions', Throttled);
  await session.send('Emulation.setCPUThrottlingRate', {rate: 4});
  await page.addInitScript(() => {
    window.startTrace = {longTasks: [], compileAt: null, frames: 0, framesAtStart: null, framesAtFirst: null};
    new PerformanceObserver((list) => {
      for (const entry of list.getEntries()) window.startTrace.longTasks.push(Math.round(entry.duration));
    }).observe({type: 'longtask', buffered: true});
    const compileStreaming = WebAssembly.compileStreaming;
    WebAssembly.compileStreaming = function (...rest) {
      window.startTrace.compileAt = performance.now();
      return compileStreaming.apply(this, rest);
    };
    const countFrame = () => {
      window.startTrace.frames++;
      const page = window.sinkhole;
      if (page && page.startedMs !== null && window.startTrace.framesAtStart === null)
        window.startTrace.framesAtStart = window.startTrace.frames;
      if (page && page.firstFrameMs !== null && window.startTrace.framesAtFirst === null)
        window.startTrace.framesAtFirst = window.startTrace.frames;
      requestAnimationFrame(countFrame);
    };
    requestAnimationFrame(countFrame);
  });
  await page.goto(baseUrl + 'sinkhole.html?seconds=20', {timeout: PageTimeout});
  await page.waitForFunction(() => window.sinkhole.playableMs !== null, null, {timeout: PageTimeout});
  await page.waitForTimeout(1000);
  const trace = await page.evaluate(() => {
    const timing = (file) => performance.getEntriesByType('resource').find((entry) => entry.name.endsWith(file));
    return {...window.startTrace, wasmEnd: timing('sinkhole.wasm').responseEnd, scriptEnd: timing('sinkhole.js').responseEnd};
  });
  startFigures.push(Math.max(0, ...trace.longTasks));
  assert.ok(trace.compileAt !== null && trace.compileAt < trace.wasmEnd - 1000,
            `the wasm was not compiled as it came: ${JSON.stringify(trace)}`);
  assert.ok(trace.framesAtFirst - trace.framesAtStart >= 2,
            `the start ran in ${trace.framesAtFirst - trace.framesAtStart} frames, not in slices: ${JSON.stringify(trace)}`);
  await context.close();
});

// What a browser gets for each file: its type, and the brotli copy when it asks for one.
function fetchServed(file, encoding) {
  return new Promise((resolve, reject) => {
    http.get(baseUrl + file, {headers: {'Accept-Encoding': encoding}}, (response) => {
      let bytes = 0;
      response.on('data', (chunk) => { bytes += chunk.length; });
      response.on('end', () => resolve({headers: response.headers, bytes}));
    }).on('error', reject);
  });
}

let servedBytes = {};
test('the download is served precompressed, within its size, and Chromium finds the page installable',
     async () => {
  for (const [file, type] of [['sinkhole.wasm', 'application/wasm'], ['sinkhole.data', 'application/octet-stream'],
                              ['sinkhole.js', 'text/javascript; charset=utf-8']]) {
    const brotli = await fetchServed(file, 'gzip, deflate, br');
    assert.equal(brotli.headers['content-type'], type, file);
    assert.equal(brotli.headers['content-encoding'], 'br', file);
    const gzip = await fetchServed(file, 'gzip');
    assert.equal(gzip.headers['content-encoding'], 'gzip', file);
    const plain = await fetchServed(file, 'identity');
    assert.equal(plain.headers['content-encoding'], undefined, file);
    assert.equal(plain.bytes, fs.statSync(path.join(options.build, file)).size, file);
    servedBytes[file] = brotli.bytes;
  }
  const total = Object.values(servedBytes).reduce((a, b) => a + b, 0);
  assert.ok(total <= DownloadLimitBytes, `the compressed download is ${total} bytes, over ${DownloadLimitBytes}`);
  assert.ok(servedBytes['sinkhole.wasm'] <= WasmLimitBytes,
            `the wasm is ${servedBytes['sinkhole.wasm']} bytes as served, over ${WasmLimitBytes}`);

  // Each icon and screenshot is the size the manifest says (a PNG's width and height sit at bytes 16 to 23);
  // the screenshots, for the install sheet, are portrait, as the game is played.
  const manifest = JSON.parse(fs.readFileSync(path.join(options.build, 'manifest.webmanifest'), 'utf8'));
  assert.deepEqual([...new Set(manifest.icons.map((icon) => icon.purpose))].sort(), ['any', 'maskable']);
  assert.ok(manifest.screenshots.length >= 2, 'the install sheet gets fewer than two screenshots');
  assert.ok(manifest.categories.includes('games'), `categories: ${manifest.categories}`);
  for (const image of [...manifest.icons, ...manifest.screenshots]) {
    const png = fs.readFileSync(path.join(options.build, image.src));
    assert.equal(`${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`, image.sizes, image.src);
    assert.equal(image.type, 'image/png', image.src);
  }
  for (const shot of manifest.screenshots) {
    const [width, height] = shot.sizes.split('x').map(Number);
    assert.ok(height > width && shot.form_factor === 'narrow' && shot.label, `${shot.src} is no portrait shot`);
  }

  // Installability needs a profile of its own: an off-the-record context is refused as incognito.
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'sinkhole-profile-'));
  const context = await chromium.launchPersistentContext(profile, {...launchOptions, ...Portrait});
  try {
    const page = await context.newPage();
    await page.goto(baseUrl + 'sinkhole.html?seconds=30&scene=Hole');
    await firstFrame(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const session = await context.newCDPSession(page);
    const {installabilityErrors} = await session.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
  } finally {
    await context.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
});

// The start on a throttled phone link, from an empty cache: page, script, wasm and data all come through it.
// Times from the navigation: the first paint (the page's loading screen), the game's first frame, and its
// first frame of the first level with no ad over it, the loading screen's timed bar and the app-open ad
// included.
async function throttledStart(browser) {
  const context = await browser.newContext(Portrait);
  const page = await context.newPage();
  const session = await context.newCDPSession(page);
  await session.send('Network.enable');
  await session.send('Network.setCacheDisabled', {cacheDisabled: true});
  await session.send('Network.emulateNetworkConditions', Throttled);
  await page.goto(baseUrl + 'sinkhole.html?seconds=20', {timeout: PageTimeout});
  await page.waitForFunction(() => window.sinkhole.playableMs !== null, null, {timeout: PageTimeout});
  const times = await page.evaluate(() => ({
    paintMs: performance.getEntriesByName('first-contentful-paint')[0].startTime,
    firstFrameMs: window.sinkhole.firstFrameMs,
    playableMs: window.sinkhole.playableMs,
  }));
  await context.close();
  return times;
}

async function measureOnce(browser) {
  const start = await throttledStart(browser);
  const seconds = 60;
  const headless = await openPage(browser, `?headless&autoplay&seconds=${seconds}&seed=3&scene=Hole`);
  const summary = await summaryOf(headless.page);
  const wallMs = await headless.page.evaluate(() => window.sinkhole.stoppedMs - window.sinkhole.startedMs);
  await headless.close();
  return {...start, speed: summary.seconds / (wallMs / 1000)};
}

const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];

const {server, url: baseUrl} = await serve(options.build);
const launchOptions = {
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
};
const browser = await chromium.launch(launchOptions);
let failed = 0;
try {
  for (const {name, body} of tests.filter((t) => t.name.includes(options.only))) {
    try {
      await body(browser);
      console.log(`ok      ${name}`);
    } catch (error) {
      failed++;
      console.log(`FAILED  ${name}\n        ${String(error.stack || error).replace(/\n/g, '\n        ')}`);
    }
  }
  const runs = [];
  for (let i = 0; i < Number(options.figures); i++) runs.push(await measureOnce(browser));
  const mb = (bytes) => (bytes / 1e6).toFixed(2);
  const served = ['sinkhole.wasm', 'sinkhole.data', 'sinkhole.js'].map((file) => servedBytes[file] || 0);
  const seconds = (key) => `${(median(runs.map((run) => run[key])) / 1000).toFixed(1)} s ` +
                           `(${runs.map((run) => (run[key] / 1000).toFixed(1)).join(', ')})`;
  if (runs.length) console.log(`figures: served compressed: wasm ${mb(served[0])} MB + data ${mb(served[1])} MB + js ` +
              `${mb(served[2])} MB = ${mb(served[0] + served[1] + served[2])} MB; ` +
              `on 1.6 Mbit/s with 150 ms latency from an empty cache, medians of ${runs.length} (single runs): ` +
              `first paint ${seconds('paintMs')}, first frame ${seconds('firstFrameMs')}, ` +
              `first playable hole frame ${seconds('playableMs')}; ` +
              `headless autoplay ${median(runs.map((run) => run.speed)).toFixed(1)}x real time; ` +
              `longest main-thread task into the first level at 4x CPU slowdown ${startFigures.join(', ')} ms; ` +
              `${shapes.join('; ')}; screenshot ${options.screenshot}`);
} finally {
  await browser.close();
  server.close();
}
process.exit(failed ? 1 : 0);
