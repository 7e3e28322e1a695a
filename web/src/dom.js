// The page's elements by id, and the vocabulary the build placed in the
// page: the engine's lists, item texts, presets and identification values.
export const $ = (id) => document.getElementById(id);

export function setText(id, text) {
  $(id).textContent = text;
}

export const vocabulary = JSON.parse($('vocabulary').textContent);
