// Lighthouse's mobile audit of the served build, several times, with the medians (scripts/web-audit).
//   LIGHTHOUSE=.../lighthouse/cli/index.js node tests/web/web-audit.mjs BUILD_FOLDER RUNS
import {execFile} from 'node:child_process';
import {promisify} from 'node:util';
import {serve} from '../../web/serve.mjs';

const [folder = 'build/web', runCount = '3'] = process.argv.slice(2);
const chromiumFlags = '--headless=new --no-sandbox --use-angle=swiftshader --enable-unsafe-swiftshader';
const {server, url} = await serve(folder);
const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];

const rows = [];
try {
  for (let run = 0; run < Number(runCount); run++) {
    // Asynchronously: this same process serves the page Lighthouse loads.
    const {stdout} = await promisify(execFile)(process.execPath, [
      process.env.LIGHTHOUSE, url + 'sinkhole.html', '--quiet', '--output=json', '--output-path=stdout',
      '--chrome-path=' + (process.env.CHROMIUM || '/usr/bin/chromium'), '--chrome-flags=' + chromiumFlags,
      '--only-categories=performance,accessibility,best-practices',
    ], {maxBuffer: 64 << 20});
    const report = JSON.parse(stdout);
    const audit = (id) => report.audits[id].numericValue;
    const tasks = report.audits['long-tasks'].details?.items || [];
    const row = {
      performance: 100 * report.categories.performance.score,
      accessibility: 100 * report.categories.accessibility.score,
      'best-practices': 100 * report.categories['best-practices'].score,
      'FCP ms': audit('first-contentful-paint'), 'LCP ms': audit('largest-contentful-paint'),
      'TBT ms': audit('total-blocking-time'), 'TTI ms': audit('interactive'),
      'longest task ms': Math.max(0, ...tasks.map((task) => task.duration)),
    };
    rows.push(row);
    console.log(`run ${run + 1}: ` + Object.entries(row).map(([key, value]) => `${key} ${Math.round(value)}`).join(', '));
  }
} finally {
  server.close();
}
console.log(`median of ${rows.length}: ` +
            Object.keys(rows[0]).map((key) => `${key} ${Math.round(median(rows.map((row) => row[key])))}`).join(', '));
