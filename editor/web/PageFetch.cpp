// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/web/PageFetch.h"

#include "editor/web/PreviewScheme.h"

namespace corvane {

namespace {
constexpr char FetchSource[] = R"JS((function () {
  'use strict';
  const ours = '%1:';
  const engineFetch = self.fetch;
  function headersOf(xhr) {
    const headers = new Headers();
    xhr.getAllResponseHeaders().trim().split(/[\r\n]+/).forEach(function (line) {
      const at = line.indexOf(':');
      if (at > 0)
        headers.append(line.slice(0, at).trim(), line.slice(at + 1).trim());
    });
    return headers;
  }
  function viaRequest(request) {
    return new Promise(function (resolve, reject) {
      const xhr = new XMLHttpRequest();
      xhr.open(request.method, request.url, true);
      xhr.responseType = 'arraybuffer';
      request.headers.forEach(function (value, name) { xhr.setRequestHeader(name, value); });
      xhr.onload = function () {
        const empty = xhr.status === 204 || xhr.status === 304 || request.method === 'HEAD';
        resolve(new Response(empty ? null : xhr.response,
                             {status: xhr.status || 200, statusText: xhr.statusText, headers: headersOf(xhr)}));
      };
      xhr.onerror = xhr.onabort = xhr.ontimeout = function () { reject(new TypeError('Failed to fetch')); };
      if (request.signal) {
        if (request.signal.aborted)
          return reject(new DOMException('The user aborted a request.', 'AbortError'));
        request.signal.addEventListener('abort', function () { xhr.abort(); });
      }
      if (request.method === 'GET' || request.method === 'HEAD')
        xhr.send();
      else
        request.arrayBuffer().then(function (body) { xhr.send(body); }, reject);
    });
  }
  function fetch(input, init) {
    let request;
    try {
      request = new Request(input, init);
    } catch (e) {
      return Promise.reject(e);
    }
    if (new URL(request.url).protocol !== ours)
      return engineFetch.call(this, input, init);
    return viaRequest(request);
  }
  Object.defineProperty(self, 'fetch', {value: fetch, writable: true, configurable: true, enumerable: true});
})();
)JS";
} // namespace

QByteArray pageFetchSource()
{
    return QString::fromLatin1(FetchSource).arg(QLatin1String(PreviewSchemeHandler::Scheme)).toLatin1();
}

QWebEngineScript pageFetchScript()
{
    QWebEngineScript script;
    script.setName(QStringLiteral("corvane-fetch"));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(true);
    script.setSourceCode(QString::fromLatin1(pageFetchSource()));
    return script;
}

} // namespace corvane
