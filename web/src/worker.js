// The worker around the engine module (createEngine, placed before this at
// build time). It keeps the loaded file in the engine and answers the page's
// requests one at a time, so the page stays responsive while it works.
'use strict';

// The text views show at most this many lines of a file: a browser's text
// box takes seconds to lay out a hundred thousand lines, and the download
// has them all.
const VIEW_LINES = 5000;

const enginePromise = createEngine();
const decoder = new TextDecoder('utf-8');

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
  const ptr = M._malloc(Math.max(1, bytes.byteLength));
  if (!ptr) return {ok: false, error: {message: 'out of memory', line: 0}};
  try {
    M.HEAPU8.set(new Uint8Array(bytes), ptr);
    const info = call(M, 'vx_load', ptr, bytes.byteLength, VIEW_LINES);
    const text = M._vx_source_text(), size = M._vx_source_text_size();
    info.source = {text: decoder.decode(M.HEAPU8.subarray(text, text + size)),
                   cut: (info.lines || 0) > VIEW_LINES, lines: VIEW_LINES};
    return info;
  } finally {
    M._free(ptr);
  }
}

function convert(M, o) {
  const format = new TextEncoder().encode(o.format + '\0');
  const ptr = M._malloc(format.length);
  let result;
  try {
    M.HEAPU8.set(format, ptr);
    result = call(M, 'vx_convert', ptr, o.FieldDelimiter, o.DecimalSep, o.PhaseResponse,
                  o.FrequencyResponse, o.Protector, o.PhantomPowerCorr, o.MICinfo ? 1 : 0, o.PREFIX);
  } finally {
    M._free(ptr);
  }
  const outPtr = M._vx_output(), outSize = M._vx_output_size();
  // Copies: the engine's memory is reused by the next call.
  result.output = M.HEAPU8.slice(outPtr, outPtr + outSize).buffer;
  result.dest = viewText(M, outPtr, outSize);
  const rows = M._vx_rows_count();
  result.rows3 = rows ? M.HEAPF64.slice(M._vx_rows() / 8, M._vx_rows() / 8 + 3 * rows).buffer : new ArrayBuffer(0);
  return result;
}

self.onmessage = async (event) => {
  const {id, type} = event.data;
  let reply;
  try {
    const M = await enginePromise;
    const started = performance.now();
    if (type === 'load') reply = load(M, event.data.bytes);
    else if (type === 'convert') reply = convert(M, event.data.options);
    else throw new Error('unknown request ' + type);
    reply.engineMs = performance.now() - started;
  } catch (e) {
    // A trap or an exhausted heap: the engine's state is gone with it.
    reply = {ok: false, error: {message: String((e && e.message) || e), line: 0}, fatal: true};
  }
  const transfer = [reply.output, reply.rows3].filter(Boolean);
  self.postMessage({id, reply}, transfer);
};
