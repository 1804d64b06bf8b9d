"""A WebDriver BiDi client, as Firefox's own agent speaks it: a WebSocket
(python3-websockets) on an event loop of its own, commands answered by id,
events kept for the asking, and the protocol's serialised values to and
from Python's. engines.py's Firefox drives the browser through it."""
import asyncio
import concurrent.futures
import itertools
import json
import threading


class BidiError(RuntimeError):
    pass


class Bidi:
    """A WebDriver BiDi connection: commands answered in order of their ids
    by a reader on an event loop of its own; events kept for the asking."""

    def __init__(self, url):
        import websockets.client

        self.loop = asyncio.new_event_loop()
        self.thread = threading.Thread(target=self.loop.run_forever, daemon=True)
        self.thread.start()
        self.ids = itertools.count(1)
        self.pending = {}
        self.events = []

        async def connect():
            return await websockets.client.connect(url, max_size=None, ping_interval=None)

        self.socket = self._run(connect())
        asyncio.run_coroutine_threadsafe(self._read(), self.loop)

    def _run(self, coroutine, timeout=60):
        return asyncio.run_coroutine_threadsafe(coroutine, self.loop).result(timeout)

    async def _read(self):
        try:
            async for text in self.socket:
                message = json.loads(text)
                if "id" in message and message["id"] in self.pending:
                    self.pending.pop(message["id"]).set_result(message)
                elif message.get("type") == "event":
                    self.events.append(message)
        except Exception:  # the browser went away: every waiting command fails
            pass
        for future in self.pending.values():
            future.set_exception(BidiError("the browser closed the connection"))

    def send(self, method, params, timeout=120):
        id_ = next(self.ids)
        future = concurrent.futures.Future()
        self.pending[id_] = future
        self._run(self.socket.send(json.dumps({"id": id_, "method": method, "params": params})))
        message = future.result(timeout)
        if message.get("type") == "error":
            raise BidiError(f"{method}: {message.get('error')}: {message.get('message')}")
        return message["result"]

    def take_events(self, method):
        taken = [e["params"] for e in self.events if e["method"] == method]
        self.events = [e for e in self.events if e["method"] != method]
        return taken

    def close(self):
        try:
            self._run(self.socket.close(), 5)
        except Exception:
            pass
        self.loop.call_soon_threadsafe(self.loop.stop)
        self.thread.join(5)
        self.loop.close()


def to_bidi(value):
    if value is None:
        return {"type": "null"}
    if isinstance(value, bool):
        return {"type": "boolean", "value": value}
    if isinstance(value, (int, float)):
        return {"type": "number", "value": value}
    if isinstance(value, str):
        return {"type": "string", "value": value}
    if isinstance(value, (list, tuple)):
        return {"type": "array", "value": [to_bidi(v) for v in value]}
    if isinstance(value, dict):
        return {"type": "object", "value": [[str(k), to_bidi(v)] for k, v in value.items()]}
    raise TypeError(f"cannot pass {value!r} to a script")


def from_bidi(remote):
    kind = remote["type"]
    if kind in ("undefined", "null"):
        return None
    if kind == "number":
        value = remote["value"]
        return (
            {
                "NaN": float("nan"),
                "-0": -0.0,
                "Infinity": float("inf"),
                "-Infinity": float("-inf"),
            }.get(value, value)
            if isinstance(value, str)
            else value
        )
    if kind in ("string", "boolean"):
        return remote["value"]
    if kind in ("array", "set"):
        return [from_bidi(v) for v in remote.get("value", [])]
    if kind == "object":
        return {
            (k if isinstance(k, str) else from_bidi(k)): from_bidi(v)
            for k, v in remote.get("value", [])
        }
    return {"type": kind}  # a node, a function, ...: only its kind
