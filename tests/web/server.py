"""The tests' one static file server: a folder on 127.0.0.1, quiet, for as
long as a block runs; extra pages can be answered beside the folder's files.

    with serve(folder) as address:  # "http://127.0.0.1:PORT"
        ..."""

import contextlib
import functools
import http.server
import threading


class _Handler(http.server.SimpleHTTPRequestHandler):
    """Serves the folder, and the extra pages by path; logs nothing."""

    extra = {}

    def do_GET(self):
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

    def __init__(self, directory, port=0, extra=None):
        handler = type("Handler", (_Handler,), {"extra": dict(extra or {})})
        self._server = _Server(("127.0.0.1", port), functools.partial(handler, directory=directory))
        self._thread = threading.Thread(target=self._server.serve_forever, daemon=True)
        self._thread.start()
        self.address = f"http://127.0.0.1:{self._server.server_address[1]}"

    def stop(self):
        self._server.shutdown()
        self._server.server_close()
        self._thread.join()


@contextlib.contextmanager
def serve(directory, port=0, extra=None):
    """The folder served on 127.0.0.1 (on that port, or a free one) while the
    block runs; yields its address. extra: {path: html} answered beside it."""
    server = Server(directory, port, extra)
    try:
        yield server.address
    finally:
        server.stop()
