// The web module's calls, run by node on the built quillon.js: the same
// engine answers as quillon-gen, through JSON, in UTF-8.
'use strict';
const assert = require('assert');
const createQuillon = require(process.argv[2]);

const typewriter = { text: 'a\nb\r\nc', width: '3', height: '4', loop: '' };

const checks = [
  ['every generator is described, in the main window\'s order', q => {
    const names = q.forms().generators.map(g => g.name);
    assert.deepStrictEqual(names, ['animation', 'animation-wizard', 'billboard', 'button', 'statusbar',
      'image-effects', 'swirly', 'typewriter', 'clock', 'password', 'fade']);
    const text = q.forms().generators.find(g => g.name === 'typewriter').controls[0];
    assert.strictEqual(text.key, 'text');
    assert.strictEqual(text.label, 'Input the text you wish to scroll:');
  }],
  ['a tag as quillon-gen writes it, with its advice', q => {
    const r = q.generate('typewriter', typewriter);
    assert.ok(r.html.startsWith('<APPLET CODE=Zurodureze3.class HEIGHT=4 WIDTH=3>\r\n' +
                                '<PARAM NAME=TEXT VALUE="a\r\nb\r\nc">\r\n'), r.html);
    assert.ok(r.html.endsWith('">\r\n</APPLET>\r\n'), r.html);
    assert.strictEqual(r.advice, 'You will need to include the Zurodureze3.class file with your HTML ' +
                                 'document in order for this applet to run.');
    assert.deepStrictEqual(q.generate('typewriter', JSON.stringify(typewriter)), r);
  }],
  ['text beyond ASCII crosses both ways', q => {
    const r = q.generate('typewriter', { ...typewriter, text: 'Grüße €5 ✓' });
    assert.ok(r.html.includes('<PARAM NAME=TEXT VALUE="Grüße €5 ✓">\r\n'), r.html);
  }],
  ['the window\'s refusal, with the control to go back to', q => {
    const r = q.generate('typewriter', {});
    assert.strictEqual(r.refusal, 'Applet width and height properties are required.  Please enter them.');
    assert.ok(r.focus);
    assert.strictEqual(r.html, undefined);
  }],
  ['settings it cannot take are errors, not refusals', q => {
    assert.ok(q.generate('no-such-generator', {}).error);
    assert.ok(q.generate('typewriter', '{"width": ').error);
    assert.ok(q.generate('typewriter', { ...typewriter, no_such_key: '1' }).error);
  }],
  ['a page that plays the tag', q => {
    const tag = q.generate('typewriter', typewriter).html;
    const page = q.generate('typewriter', typewriter, true).html;
    assert.ok(page.includes(tag), page);
    assert.ok(page.includes('quillon-player.js'), page);
  }],
  ['projects saved and opened again through the module\'s file system', q => {
    const settings = { width: '120', height: '90', loop: '3 times',
                       frames: [{ file: 'sun1.gif', pause: '100', sound: 'chime.au' }, { file: 'Grüße.gif' }] };
    const saved = q.saveProject(settings);
    assert.ok(saved.project.startsWith('"120","90","3 times","sun1.gif|Grüße.gif","100|'), saved.project);
    const opened = q.openProject(new TextEncoder().encode(saved.project), 'a.qla');
    assert.deepStrictEqual(opened.settings.frames.map(f => [f.file, f.sound]),
                           [['sun1.gif', 'chime.au'], ['Grüße.gif', 'null']]);
    assert.strictEqual(opened.settings.loop, '3 times');
    assert.deepStrictEqual(q.FS.readdir('/').filter(name => name.endsWith('.qla')), []);
  }],
];

const started = performance.now();
createQuillon().then(q => {
  const ready = performance.now();
  q.generate('typewriter', typewriter);
  console.log(`module ready in ${(ready - started).toFixed(1)} ms, first result in ${(performance.now() - ready).toFixed(1)} ms`);
  let failed = 0;
  for (const [name, check] of checks) {
    try {
      check(q);
      console.log(`ok   ${name}`);
    } catch (e) {
      failed++;
      console.log(`FAIL ${name}\n${e.stack}`);
    }
  }
  process.exit(failed ? 1 : 0);
});
