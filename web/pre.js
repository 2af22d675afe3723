// Runs before the module. The SDL this build compiles asks the page to wake the browser's audio
// on the first touch, click or key (browsers keep sound off until the player acts); this
// emscripten has no such helper of its own, so here it is.
var autoResumeAudioContext = function (context, elements) {
  if (!elements) elements = [document, document.getElementById('canvas')];
  ['keydown', 'mousedown', 'touchstart'].forEach(function (event) {
    elements.forEach(function (element) {
      if (element) {
        element.addEventListener(event, function () {
          if (context.state === 'suspended') context.resume();
        }, { once: true });
      }
    });
  });
};

// The same SDL calls back into the module through dynCall(signature, function, arguments), which
// this emscripten leaves out unless asked; the module's function table answers the same.
if (typeof dynCall === 'undefined') {
  var dynCall = function (signature, pointer, args) {
    return getWasmTableEntry(pointer).apply(null, args || []);
  };
}
