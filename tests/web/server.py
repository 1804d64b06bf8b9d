"""The tests' one static file server: a folder on 127.0.0.1, quiet, for as
long as a block runs; extra pages can be answered beside the folder's files,
and the answer to a path held back until the test lets it go.

    with serve(folder) as address:  # "http://127.0.0.1:PORT"
        ..."""

import contextlib
import functools
import http.server
import threading


class Hold:
    """The answer to one path, held until release(): `asked` is set once a
    request for it has come."""

    def __init__(self, path):
        self.path = path
        self.asked = threading.Event()
        self._released = threading.Event()

    def release(self):
        self._released.set()

    def wait(self):
        self.asked.set()
        self._released.wait(120)


class _Handler(http.server.SimpleHTTPRequestHandler):
    """Serves the folder, and the extra pages by path; logs nothing."""

    extra = {}
    holds = {}
    headers_added = {}

    def end_headers(self):
        for name, value in self.headers_added.items():
            self.send_header(name, value)
        super().end_headers()

    def do_GET(self):
        held = self.holds.get(self.path)
        if held:
            held.wait()
        body = self.extra.get(self.path)
        if body is None:
            return super().do_GET()
        data = body.encode("utf-8")
        self.send_response(200)
        self.send_header("Content-Type", "text/html; charset=utf-8")
        self.send_header("Content-Length", str(len(data)))
        self.end_headers()
        self.wfile.write(data)

    def log_message(self, *args):
        pass


class _Server(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        pass  # a browser that hangs up before the answer is no fault of the page


class Server:
    """A started server; stop() ends it."""

    def __init__(self, directory, port=0, extra=None, headers=None):
        self._holds = {}
        handler = type(
            "Handler",
            (_Handler,),
            {
                "extra": dict(extra or {}),
                "holds": self._holds,
                "headers_added": dict(headers or {}),
            },
        )
        self._server = _Server(("127.0.0.1", port), functools.partial(handler, directory=directory))
        self._thread = threading.Thread(target=self._server.serve_forever, daemon=True)
        self._thread.start()
        self.address = f"http://127.0.0.1:{self._server.server_address[1]}"

    def hold(self, path):
        """Holds back the answers to that path from now on, until released."""
        held = self._holds[path] = Hold(path)
        return held

    def stop(self):
        for held in self._holds.values():
            held.release()
        self._server.shutdown()
        self._server.server_close()
        self._thread.join()


@contextlib.contextmanager
def serve(directory, port=0, extra=None, server=False, headers=None):
    """The folder served on 127.0.0.1 (on that port, or a free one) while the
    block runs; yields its address, or with server the Server itself.
    extra: {path: html} answered beside it; headers: {name: value} added to
    every answer."""
    started = Server(directory, port, extra, headers)
    try:
        yield started if server else started.address
    finally:
        started.stop()
