// The browser build, played in headless Chromium: a level by the built-in player, its screenshot, a reload
// that keeps the saved level, and the page's answers to a browser without WebGL 2, to storage refused and to
// a bad query. Prints the figures the README quotes (sizes, first frame, headless speed).
//
//   node tests/web/web-test.mjs [--build build/web] [--screenshot FILE] [--figures N]
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {createRequire} from 'node:module';
import {serve} from './serve.mjs';

const options = {build: 'build/web', screenshot: null, figures: 1, playwright: process.env.PLAYWRIGHT_CORE};
for (let i = 2; i < process.argv.length; i += 2) options[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
options.screenshot ??= path.join(options.build, 'screenshot.png');
const {chromium} = createRequire(import.meta.url)(options.playwright || 'playwright-core');

const GameSeconds = 20;
const PageTimeout = 120_000;

// Console lines of these kinds are noise from the page or the game; a clean run has none. Two kinds of
// warning are expected: the game's own log warnings (the local ad network's test-ad notes, as on the
// desktop) and the one that SDL's audio output earns from Chromium when it opens.
const NoisyKinds = new Set(['error', 'warning']);
const ExpectedWarnings = [/^\[[\d:.]+\] \[warning\] /, /^The ScriptProcessorNode is deprecated/];
const isNoise = (message) =>
  NoisyKinds.has(message.type()) &&
  !(message.type() === 'warning' && ExpectedWarnings.some((pattern) => pattern.test(message.text())));

async function openPage(browser, query, {initScript, context, contextOptions} = {}) {
  const ownContext = !context;
  context ??= await browser.newContext({viewport: {width: 540, height: 960}, deviceScaleFactor: 1, ...contextOptions});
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

// Share of the screenshot's pixels in the hole's dark pit, and of its most common colour (a blank or a flat
// canvas is nearly all one), measured by the browser's own PNG decoder.
async function sceneColours(page, png) {
  return page.evaluate(async (base64) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + base64;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const shades = new Map();
    let pit = 0;
    for (let i = 0; i < pixels.length; i += 4) {
      const [r, g, b] = [pixels[i], pixels[i + 1], pixels[i + 2]];
      if (r + g + b < 150 && b >= r) pit++;
      const shade = (r >> 4) << 8 | (g >> 4) << 4 | b >> 4;
      shades.set(shade, (shades.get(shade) || 0) + 1);
    }
    const count = pixels.length / 4;
    return {pit: pit / count, mostCommon: Math.max(...shades.values()) / count};
  }, png.toString('base64'));
}

const tests = [];
const test = (name, body) => tests.push({name, body});

test('plays a level, shows the hole scene and keeps the saved level over a reload', async (browser) => {
  const context = await browser.newContext({viewport: {width: 540, height: 960}, deviceScaleFactor: 1});
  const run = await openPage(browser, `?autoplay&seconds=${GameSeconds}&seed=3&scene=Hole`, {context});
  await run.page.waitForFunction(() => window.sinkhole.firstFrameMs !== null, null, {timeout: PageTimeout});
  await run.page.waitForTimeout(9000);  // into the level: the player has steered and swallowed a few items
  const png = await run.page.locator('#canvas').screenshot({path: options.screenshot});
  const summary = await summaryOf(run.page);
  assert.ok(summary.items_collected > 0, `nothing collected: ${JSON.stringify(summary)}`);
  assert.ok(summary.level >= 1, `the first level was not won and saved: ${JSON.stringify(summary)}`);
  const colours = await sceneColours(run.page, png);
  // The moment is wall-clock time, so what covers the pit varies with the machine's speed: any of its dark
  // is enough, while a blank or flat canvas is nearly one colour.
  assert.ok(colours.pit > 0.001 && colours.mostCommon < 0.5,
            `the screenshot does not show the room and the hole: ${JSON.stringify(colours)}`);
  assert.deepEqual(run.noise, []);
  const analytics = await run.page.evaluate(() => FS.readFile('/data/analytics.jsonl', {encoding: 'utf8'}));
  assert.match(analytics, /"level_start"/, 'analytics wrote no level start: its dependency check never finished');
  await run.page.waitForFunction(() => window.sinkhole.storageIdle(), null, {timeout: PageTimeout});
  await run.close();

  const reload = await openPage(browser, '?autoplay&seconds=1&scene=Hole', {context});
  const reloaded = await summaryOf(reload.page);
  assert.equal(reloaded.level, summary.level, 'the reloaded page lost the saved level');
  assert.equal(reloaded.money, summary.money, 'the reloaded page lost the saved money');
  assert.deepEqual(reload.noise, []);
  await context.close();
});

test('touch and mouse presses reach the first level\'s pop-up and the joystick, on a high-DPI screen', async (browser) => {
  const presses = {
    touch: (page, x, y) => page.touchscreen.tap(x, y),
    mouse: async (page, x, y) => {
      await page.mouse.move(x, y);
      await page.mouse.down();
      await page.mouse.up();
    },
  };
  for (const [kind, press] of Object.entries(presses)) {
    const run = await openPage(browser, '?trace-events&seconds=7&scene=Hole',
                               {contextOptions: {deviceScaleFactor: 2, hasTouch: kind === 'touch'}});
    await run.page.waitForFunction(() => window.sinkhole.firstFrameMs !== null, null, {timeout: PageTimeout});
    const canvas = await run.page.evaluate(() => {
      const element = document.getElementById('canvas');
      return {width: element.width, cssWidth: element.clientWidth};
    });
    assert.equal(canvas.width, 2 * canvas.cssWidth, `${kind}: the canvas does not draw at the screen's pixel density`);
    await run.page.waitForTimeout(3000);  // the pop-up's continue button has grown in
    await press(run.page, 270, 622);      // on that button
    await run.page.waitForTimeout(800);
    await press(run.page, 270, 800);      // on the joystick's floor area
    await summaryOf(run.page);
    for (const event of ['HoleUIEvents.TutorialPopUpContinue', 'HoleGameplayEvents.StartedMoving']) {
      const raised = run.lines.filter((line) => line === `event ${event}`);
      assert.equal(raised.length, 1, `${kind}: ${event} raised ${raised.length} times, not once`);
    }
    assert.deepEqual(run.noise, []);
    await run.close();
  }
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

test('with storage refused the game plays and says once that progress will not be kept', async (browser) => {
  const run = await openPage(browser, '?autoplay&seconds=12&seed=3&scene=Hole', {
    initScript: () => {
      Object.defineProperty(window, 'indexedDB', {
        value: {open: () => { throw new DOMException('storage is off in private windows', 'SecurityError'); }},
      });
    },
  });
  const refusals = [];
  run.page.on('console', (message) => message.text().startsWith('storage refused') && refusals.push(message));
  const summary = await summaryOf(run.page);
  assert.ok(summary.items_collected > 0);
  assert.match(await run.page.locator('#notice').textContent(), /^Progress will not be kept/);
  assert.ok(await run.page.locator('#notice').isVisible());
  assert.equal(refusals.length, 1, 'the refusal was reported more than once');
  assert.deepEqual(run.noise, []);
  await run.close();
});

test('a bad query shows the command line usage', async (browser) => {
  for (const query of ['?seconds=soon', '?scene=Attic', '?fly']) {
    const run = await openPage(browser, query);
    const message = await messageOf(run.page);
    assert.match(message, /--autoplay/, `${query}: no usage shown`);
    assert.equal(await run.page.evaluate(() => window.sinkhole.exitCode), 2, query);
    await run.close();
  }
});

async function measureOnce(browser) {
  const load = await openPage(browser, '?autoplay&seconds=1&scene=Hole');
  await summaryOf(load.page);
  const firstFrameMs = await load.page.evaluate(() => window.sinkhole.firstFrameMs);
  await load.close();
  const seconds = 60;
  const headless = await openPage(browser, `?headless&autoplay&seconds=${seconds}&seed=3&scene=Hole`);
  const summary = await summaryOf(headless.page);
  const wallMs = await headless.page.evaluate(() => window.sinkhole.stoppedMs - window.sinkhole.startedMs);
  await headless.close();
  return {firstFrameMs, speed: summary.seconds / (wallMs / 1000)};
}

const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];

const {server, url: baseUrl} = await serve(options.build);
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
});
let failed = 0;
try {
  for (const {name, body} of tests) {
    try {
      await body(browser);
      console.log(`ok      ${name}`);
    } catch (error) {
      failed++;
      console.log(`FAILED  ${name}\n        ${String(error.stack || error).replace(/\n/g, '\n        ')}`);
    }
  }
  const sizes = ['wasm', 'data', 'js'].map((kind) => fs.statSync(path.join(options.build, `sinkhole.${kind}`)).size);
  const runs = [];
  for (let i = 0; i < Number(options.figures); i++) runs.push(await measureOnce(browser));
  console.log(`figures: wasm ${(sizes[0] / 1e6).toFixed(2)} MB + data ${(sizes[1] / 1e6).toFixed(2)} MB ` +
              `(= ${((sizes[0] + sizes[1]) / 1e6).toFixed(2)} MB), js ${(sizes[2] / 1e6).toFixed(2)} MB; ` +
              `first frame ${median(runs.map((run) => run.firstFrameMs)).toFixed(0)} ms after the page load; ` +
              `headless autoplay ${median(runs.map((run) => run.speed)).toFixed(1)}x real time ` +
              `(median of ${runs.length}); screenshot ${options.screenshot}`);
} finally {
  await browser.close();
  server.close();
}
process.exit(failed ? 1 : 0);
