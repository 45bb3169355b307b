// The registry of the page's views: each part that shows an answer of the
// engine (views/*.js) registers itself once, and the page calls it.
//
//   addView({
//     show(result, question),  // each newest answer: result is engine.compute's
//                              // answer (engine.js), question the request it
//                              // answers (request.js; rowNumbers[i] is the grid
//                              // row of result.rows[i], counted from 1)
//     language(result),        // optional: the page's language changed; result
//                              // is the newest answer, null before the first
//     ask(question),           // optional: adds what the view needs to each
//                              // request before it is sent, saved or plotted
//     clear(),                 // optional: a new set was started or opened
//   });
//
// A view's texts go in texts.js (t() gives the page's language's), its
// elements in workbench.html (data-t="key" for their fixed texts).
const views = [];
function addView(view) {
  views.push(view);
}
// Calls each view's hook, where it has one.
function eachView(hook, ...args) {
  for (const view of views)
    if (view[hook])
      view[hook](...args);
}
