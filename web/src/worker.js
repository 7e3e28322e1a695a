// The worker around the engine module (createEngine, placed before this at
// build time). It keeps the loaded file in the engine and answers the page's
// requests one at a time, so the page stays responsive while it works.
'use strict';

// The text views show at most this many lines of a file: a browser's text
// box takes seconds to lay out a hundred thousand lines, and the download
// has them all.
const VIEW_LINES = 5000;

const decoder = new TextDecoder('utf-8');

// The browser compiles WebAssembly quickly first and well only once code has
// run a while: a made-up file converted a few times before the first
// request lets the user's first file run on the well-compiled code.
function warmUp(M) {
  const lines = ['[HEAD];;', 'Version;1;', 'Checksum;0;', '[DEVICE];;', 'a;1;', 'b;b;', 'c;1;',
                 '[CAPSULE];;', 'a;a;', 'b;b;', 'c;c;', 'd;1;', '[CALIBRATION];;', '[FRD];;'];
  for (let i = 0; i < 20000; ++i) lines.push(`${(5 * Math.pow(8000, i / 20000)).toFixed(2)};${(i % 7 - 3).toFixed(2)};${(i % 360).toFixed(2)};`);
  const bytes = new TextEncoder().encode(lines.join('\r\n'));
  const runs = [['--format', 'Arta', '--phase', 'add'],
                ['--format', 'Arta', '--field', 'trv60', '--decimal', 'comma'],
                ['--format', 'default/custom', '--field', 'diffuse', '--protector', 'gx30', '--micinfo']];
  runs.forEach((options, run) => {
    M._vx_load(heapCopy(M, bytes), bytes.length, 0);
    withText(M, options.join('\n'), (ptr) => M._vx_convert(ptr, run === 1 ? 1 : 0));
  });
  M._vx_load(heapCopy(M, new Uint8Array(0)), 0, 0); // nothing of it stays loaded
}

// Runs `use` with `text` in the engine's memory, NUL-terminated.
function withText(M, text, use) {
  const bytes = new TextEncoder().encode(text + '\0');
  const ptr = M._malloc(bytes.length);
  if (!ptr) throw new Error('out of memory');
  try {
    M.HEAPU8.set(bytes, ptr);
    return use(ptr);
  } finally {
    M._free(ptr);
  }
}

// The bytes in the engine's memory with a NUL after them, as vx_load takes
// them (it keeps and frees the copy); 0 when the memory is exhausted.
function heapCopy(M, bytes) {
  const ptr = M._malloc(bytes.byteLength + 1);
  if (ptr) {
    M.HEAPU8.set(bytes, ptr);
    M.HEAPU8[ptr + bytes.byteLength] = 0;
  }
  return ptr;
}

const enginePromise = createEngine().then((M) => {
  warmUp(M);
  return M;
});

function call(M, fn, ...args) {
  const ptr = M['_' + fn](...args);
  const end = M.HEAPU8.indexOf(0, ptr);
  return JSON.parse(decoder.decode(M.HEAPU8.subarray(ptr, end)));
}

// A view's text: the whole text, or its first VIEW_LINES lines.
function viewText(M, ptr, size) {
  let bytes = M.HEAPU8.subarray(ptr, ptr + size);
  let end = -1;
  for (let n = 0; n < VIEW_LINES && (end = bytes.indexOf(10, end + 1)) >= 0;) ++n;
  const cut = end >= 0 && end + 1 < size;
  if (cut) bytes = bytes.subarray(0, end + 1);
  return {text: decoder.decode(bytes), cut, lines: VIEW_LINES};
}

function load(M, bytes) {
  const ptr = heapCopy(M, new Uint8Array(bytes));
  if (!ptr) return {ok: false, error: {message: 'out of memory', line: 0}};
  const started = performance.now();
  const info = call(M, 'vx_load', ptr, bytes.byteLength, VIEW_LINES);
  info.engineMs = performance.now() - started;
  const text = M._vx_source_text(), size = M._vx_source_text_size();
  info.source = {text: decoder.decode(M.HEAPU8.subarray(text, text + size)),
                 cut: (info.lines || 0) > VIEW_LINES, lines: VIEW_LINES};
  return info;
}

// A conversion with the options text (the command line's words, one a line); with
// `record`, only the rows' values for the plot are sent.
function convert(M, options, record) {
  const started = performance.now();
  const result = withText(M, options, (ptr) => call(M, 'vx_convert', ptr, record ? 1 : 0));
  result.engineMs = performance.now() - started;
  // Copies: the engine's memory is reused by the next call.
  if (record) {
    const rows = M._vx_rows_count();
    return {ok: result.ok, error: result.error, warnings: result.warnings, plot: result.plot, engineMs: result.engineMs,
            rows3: rows ? M.HEAPF64.slice(M._vx_rows() / 8, M._vx_rows() / 8 + 3 * rows).buffer : new ArrayBuffer(0)};
  }
  const outPtr = M._vx_output(), outSize = M._vx_output_size();
  result.output = M.HEAPU8.slice(outPtr, outPtr + outSize).buffer;
  result.dest = viewText(M, outPtr, outSize);
  return result;
}

self.onmessage = async (event) => {
  const {id, type} = event.data;
  let reply;
  try {
    const M = await enginePromise;
    const started = performance.now();
    if (type === 'load') reply = load(M, event.data.bytes);
    else if (type === 'convert') reply = convert(M, event.data.options, false);
    else if (type === 'rows') reply = convert(M, event.data.options, true);
    else throw new Error('unknown request ' + type);
    // The whole request, with the copies and texts around the engine's call
    // (whose own time is reply.engineMs).
    reply.workerMs = performance.now() - started;
  } catch (e) {
    // A trap or an exhausted heap: the engine's state is gone with it.
    reply = {ok: false, error: {message: String((e && e.message) || e), line: 0}, fatal: true};
  }
  const transfer = [reply.output, reply.rows3].filter(Boolean);
  self.postMessage({id, reply}, transfer);
};
