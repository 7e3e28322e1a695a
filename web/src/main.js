// The page: the window's workflow on one page. The engine runs in a worker
// (engine.js, worker.js); the lists, item texts and presets come from the
// engine through the vocabulary built into the page.
import {convertLoaded} from './conversion.js';
import {startEngine, timings} from './engine.js';
import {load, wireLoading} from './loading.js';
import {isReady, lockControls, options, setReady, wireOptions} from './options.js';
import {wireProgram} from './program.js';
import {showError} from './views.js';
import {windowReady} from './window.js';
import {$} from './dom.js';

// Requests answered so far (for automation: wait for this to move on).
let finished = 0;

async function loadFile(file) {
  if (!file) return;
  try {
    await windowReady; // the options it opens are the behaviour's
    await load(file);
  } finally {
    ++finished;
  }
}

async function convert() {
  if (!isReady()) return;
  try {
    await convertLoaded();
  } finally {
    ++finished;
  }
}

wireOptions();
wireProgram();
wireLoading(loadFile);
$('buDoLoadCopySave').addEventListener('click', convert);
// The guide's link opens the guide, which starts closed.
$('guideLink').addEventListener('click', () => { $('guide').open = true; });
try {
  startEngine({lock: lockControls, restarted: () => setReady(false), failed: showError});
} catch (e) {
  showError({message: 'The converter cannot run in this browser: ' + (e.message || e), line: 0});
}
// For automation and the benchmark: the state of the last request.
window.vorlantxcf = {options, get ready() { return isReady(); }, get finished() { return finished; },
                     get engineMs() { return timings().engineMs; },
                     get workerMs() { return timings().workerMs; }};
