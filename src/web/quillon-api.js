// Appended to the module's loader: the engine's calls as JavaScript
// functions taking and giving objects (see README in this folder).
Module['forms'] = function () {
  return JSON.parse(ccall('quillon_forms', 'string', [], []));
};
Module['generate'] = function (generator, settings, asPage) {
  const text = typeof settings === 'string' ? settings : JSON.stringify(settings || {});
  return JSON.parse(ccall('quillon_generate', 'string', ['string', 'string', 'number'],
                          [generator, text, asPage ? 1 : 0]));
};
// A project file's bytes (a Uint8Array) as the editor's settings, as
// File > Open fills it: {settings} or {error}, the sentence naming `name`.
Module['openProject'] = function (bytes, name) {
  const path = '/opened.qla';
  FS.writeFile(path, bytes);
  try {
    return JSON.parse(ccall('quillon_open_project', 'string', ['string', 'string'], [path, name]));
  } finally {
    FS.unlink(path);
  }
};
// The editor's settings as the project text File > Save writes: {project} or {error}.
Module['saveProject'] = function (settings) {
  const text = typeof settings === 'string' ? settings : JSON.stringify(settings || {});
  return JSON.parse(ccall('quillon_save_project', 'string', ['string'], [text]));
};
