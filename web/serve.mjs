// Serves the browser build: each file with its MIME type (application/wasm is what lets the browser compile
// the wasm while it downloads), the precompressed .br or .gz beside it when the browser accepts that encoding,
// and a validator so that a reload, and the service worker's revalidation, costs a 304 rather than the
// download. Binds to 127.0.0.1 unless told otherwise.
//
//   node web/serve.mjs [--port N] [--host ADDRESS] [--root FOLDER]    (scripts/web-serve)
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const Types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream', '.png': 'image/png', '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
};
const Encodings = [['br', '.br'], ['gzip', '.gz']];

function accepted(request, encoding) {
  return (request.headers['accept-encoding'] || '').split(',').some((part) => {
    const [name, ...parameters] = part.trim().split(';');
    return name.trim() === encoding && !parameters.some((p) => /^\s*q=0(\.0*)?\s*$/.test(p));
  });
}

function statOrNull(file) {
  try {
    const stat = fs.statSync(file);
    return stat.isFile() ? stat : null;
  } catch {
    return null;
  }
}

function handle(base, request, response) {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.writeHead(405, {Allow: 'GET, HEAD'}).end();
    return;
  }
  let name;
  try {
    name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
  } catch {
    response.writeHead(400).end();
    return;
  }
  const file = path.resolve(base, '.' + (name.endsWith('/') ? name + 'sinkhole.html' : name));
  if (!file.startsWith(base + path.sep)) {
    response.writeHead(403).end();
    return;
  }
  const plain = statOrNull(file);
  if (!plain) {
    response.writeHead(404).end();
    return;
  }
  let served = file;
  let stat = plain;
  const headers = {
    'Content-Type': Types[path.extname(file)] || 'application/octet-stream',
    // Always revalidated: a new build must reach the browser at once, and the validator keeps that cheap.
    'Cache-Control': 'no-cache',
    'Vary': 'Accept-Encoding',
    'X-Content-Type-Options': 'nosniff',
  };
  for (const [encoding, suffix] of Encodings) {
    const packed = accepted(request, encoding) && statOrNull(file + suffix);
    // A copy older than its file is stale; compressors copy the time only to the second.
    if (packed && Math.floor(packed.mtimeMs / 1000) >= Math.floor(plain.mtimeMs / 1000)) {
      served = file + suffix;
      stat = packed;
      headers['Content-Encoding'] = encoding;
      break;
    }
  }
  headers['ETag'] = `"${stat.size.toString(36)}-${Math.floor(stat.mtimeMs).toString(36)}-${headers['Content-Encoding'] || 'identity'}"`;
  if (request.headers['if-none-match'] === headers['ETag']) {
    response.writeHead(304, headers).end();
    return;
  }
  headers['Content-Length'] = stat.size;
  response.writeHead(200, headers);
  if (request.method === 'HEAD') response.end();
  else fs.createReadStream(served).pipe(response);
}

// Resolves with the server and its base URL once it listens (port 0: a free one).
export function serve(root, {port = 0, host = '127.0.0.1'} = {}) {
  const base = path.resolve(root);
  const server = http.createServer((request, response) => handle(base, request, response));
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => {
      const shown = host.includes(':') ? `[${host}]` : host;
      resolve({server, url: `http://${shown}:${server.address().port}/`});
    });
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const here = path.dirname(fileURLToPath(import.meta.url));
  const options = {port: '8000', host: '127.0.0.1', root: path.join(here, '..', 'build', 'web')};
  for (let i = 2; i < process.argv.length; i += 2) {
    const key = process.argv[i].replace(/^--/, '');
    if (!(key in options) || process.argv[i + 1] === undefined) {
      console.error('usage: scripts/web-serve [--port N] [--host ADDRESS] [--root FOLDER]');
      process.exit(2);
    }
    options[key] = process.argv[i + 1];
  }
  if (!statOrNull(path.join(options.root, 'sinkhole.html'))) {
    console.error(`web-serve: no ${path.join(options.root, 'sinkhole.html')}: run scripts/web-build first`);
    process.exit(1);
  }
  serve(options.root, {port: Number(options.port), host: options.host}).then(
      ({url}) => console.log(`web-serve: ${url}sinkhole.html (Ctrl+C stops)`),
      (error) => {
        console.error(`web-serve: ${error.message}`);
        process.exit(1);
      });
}
