// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/web/ElementMarks.h"

namespace corvane {

namespace {

constexpr char Source[] = R"JS((() => {
  const mark = 'data-corvane-src';
  const byNumber = new Map();
  const numbers = new WeakMap();
  const take = (el) => {
    const value = el.getAttribute(mark);
    if (value === null) return;
    el.removeAttribute(mark);
    const n = Number(value);
    if (!Number.isSafeInteger(n) || n < 0 || byNumber.has(n)) return;
    byNumber.set(n, el);
    numbers.set(el, n);
  };
  const sweep = (records) => {
    for (const record of records)
      for (const node of record.addedNodes) {
        if (node.nodeType !== 1) continue;
        take(node);
        if (node.firstElementChild)
          for (const el of node.querySelectorAll('[' + mark + ']')) take(el);
      }
  };
  const observer = new MutationObserver(sweep);
  observer.observe(document, {childList: true, subtree: true});
  let box = null;
  let shown = null;
  const place = () => {
    if (!box) return;
    if (!shown || !shown.isConnected) { box.style.display = 'none'; return; }
    const r = shown.getBoundingClientRect();
    Object.assign(box.style, {display: 'block', left: r.left + 'px', top: r.top + 'px',
                              width: r.width + 'px', height: r.height + 'px'});
  };
  addEventListener('scroll', place, true);
  addEventListener('resize', place);
  window.corvaneMarks = {
    show(n) {
      sweep(observer.takeRecords());
      const el = byNumber.get(n);
      shown = el && el.isConnected ? el : null;
      if (shown && !box) {
        box = document.createElement('div');
        box.setAttribute('data-corvane-outline', '');
        box.style.cssText = 'position:fixed;pointer-events:none;z-index:2147483647;box-sizing:border-box;' +
          'outline:2px solid rgba(53,132,228,0.9);outline-offset:0;background:rgba(53,132,228,0.12);margin:0';
      }
      if (shown) {
        if (!box.isConnected) document.documentElement.appendChild(box);
        shown.scrollIntoView({block: 'nearest', inline: 'nearest'});
      }
      place();
      return shown !== null;
    },
    at(x, y) {
      sweep(observer.takeRecords());
      let el = document.elementFromPoint(x, y);
      while (el && !numbers.has(el)) el = el.parentElement;
      return el ? numbers.get(el) : -1;
    },
  };
})();)JS";

} // namespace

QWebEngineScript elementMarksScript()
{
    QWebEngineScript script;
    script.setName(QStringLiteral("corvane-marks"));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(false);
    script.setSourceCode(QString::fromLatin1(Source));
    return script;
}

} // namespace corvane
