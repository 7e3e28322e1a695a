// The engine in its worker (see worker.js): one request at a time, each
// answered by a promise. While a request runs the controls are locked, and
// a progress indicator shows when it takes longer than a moment.
import {$} from './dom.js';

const BUSY_AFTER_MS = 100;

// The engine's module, then the worker around it.
const workerUrl = URL.createObjectURL(new Blob([$('engineSource').textContent, '\n', $('workerSource').textContent],
                                               {type: 'text/javascript'}));
let worker = null;
// For the last request of each type: the engine's time, and the worker's
// for the whole request.
const engineMs = {}, workerMs = {};
let nextId = 1;
const pending = new Map();

let crashes = 0; // worker failures since its last answer

// What the page does when the controls lock or unlock, when the worker
// starts over (its loaded file is gone) and when it cannot run at all.
let hooks = {lock() {}, restarted() {}, failed() {}};

export function startEngine(pageHooks) {
  hooks = pageHooks;
  startWorker();
}

function startWorker() {
  worker = new Worker(workerUrl);
  worker.onmessage = (event) => {
    const {id, reply} = event.data;
    crashes = 0;
    const done = pending.get(id);
    if (done) {
      engineMs[done.type] = reply.engineMs;
      workerMs[done.type] = reply.workerMs;
    }
    pending.delete(id);
    if (reply.fatal) restartWorker();
    if (done) done.resolve(reply);
  };
  worker.onerror = (event) => {
    event.preventDefault();
    failAll(event.message || 'The converter stopped unexpectedly.');
  };
}

function restartWorker() {
  worker.terminate();
  startWorker();
  hooks.restarted();
}

function failAll(message) {
  for (const [, p] of pending) p.resolve({ok: false, error: {message, line: 0}});
  pending.clear();
  // A worker that cannot even start is not started over and over.
  if (++crashes <= 2) restartWorker();
  else hooks.failed({message: 'The converter cannot run in this browser: ' + message, line: 0});
}

export function request(type, payload, transfer, busyText) {
  const id = nextId++;
  setBusy(true, busyText);
  return new Promise((resolve) => {
    pending.set(id, {resolve, type});
    worker.postMessage(Object.assign({id, type}, payload), transfer || []);
  }).finally(() => setBusy(false));
}

let busyTimer = 0;
let busyCount = 0;
function setBusy(on, text) {
  busyCount += on ? 1 : -1;
  document.body.setAttribute('aria-busy', busyCount > 0 ? 'true' : 'false');
  hooks.lock(busyCount > 0);
  clearTimeout(busyTimer);
  if (busyCount > 0) {
    $('busyText').textContent = text || 'Working…';
    busyTimer = setTimeout(() => { $('busy').hidden = false; }, BUSY_AFTER_MS);
  } else {
    $('busy').hidden = true;
  }
}

export const isBusy = () => busyCount > 0;

// Copies of the times of the last request of each type.
export const timings = () => ({engineMs: Object.assign({}, engineMs), workerMs: Object.assign({}, workerMs)});
