"""What the page tests share: checks that say what they expected and saw,
made against the shared model (PageChecks, a mixin); a test case that opens
the page afresh for each test in a browser of its class, and the journey
test case, which keeps the model beside it."""

import unittest

import model as md
import page as pg
import probes


class PageChecks:
    """Needs self.page and self.model (model.Model)."""

    def check(self, what, expected, seen):
        self.assertEqual(expected, seen, f"{what}: expected {expected!r}, saw {seen!r}")

    def expect(self, action, what, message=""):
        """Performs nothing: says what the model expects after the action and
        checks that the page shows it (within a bound)."""
        expected_message, expected, seen = md.outcome(self.model, self.page, action)
        self.assertEqual(message, expected_message, f"{what}: the model's range message")
        self.assertTrue(
            md.same(expected, seen),
            f"{what}: expected the model's state, saw\n{md.diff(expected, seen)}",
        )
        return seen

    def type_into(self, id_, text):
        """A click into the box, then the text typed over what it held."""
        self.page.click(id_)
        self.expect(f"click {id_}", f"click on {id_}")
        self.page.clear_focused(len(self.page.text(id_)))
        self.page.type_text(text)
        self.expect(f"type {id_} {text}", f"typed {text!r} into {id_}")

    def answer(self, message, what):
        """The range message must be up with this text: OK."""
        box = pg.wait_until(lambda: self.page.shown()["message"])
        self.check(
            f"{what}: the range message", {"caption": pg.RANGE_CAPTION, "text": message}, box
        )
        self.page.answer_message()

    def check_clean(self, browser):
        """The console is clean, nothing went uncaught (the window's error
        and unhandledrejection events, which Firefox reports outside the
        console) and the content security policy blocked nothing."""
        self.check("the console", [], browser.console())
        if browser.console_readable:  # else the console is what went uncaught
            self.check("what went uncaught", [], browser.problems())
        self.check("what the content security policy blocked", [], browser.violations())


class FreshPageTest(unittest.TestCase, PageChecks):
    """A browser for the class; each test opens the page afresh, and must
    leave the console clean."""

    page_path = None

    @classmethod
    def setUpClass(cls):
        cls.browser = pg.start_browser()

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()

    def setUp(self):
        self.page = pg.Page(self.browser, self.page_path)
        self.page.open()

    def tearDown(self):
        self.check_clean(self.browser)

    def focused(self):
        """The identifier of the control with the focus, 0 for none."""
        return self.browser.script("return Number(document.activeElement.dataset.control || 0)")


class JourneyTest(unittest.TestCase, PageChecks):
    """A browser for the class, on a device of `device` (width, height: a
    touch screen) or a desktop window; each test opens the page afresh and
    keeps the shared model beside it. The page must leave the console clean."""

    page_path = tool = None
    device = None
    browser = None

    @classmethod
    def setUpClass(cls):
        cls.browser = pg.start_browser()
        if cls.device:
            cls.browser.emulate(*cls.device, touch=True)

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()

    def setUp(self):
        self.page = pg.Page(self.browser, self.page_path, touch=bool(self.device))
        self.page.open()
        self.model = md.Model(self.tool, 0, probes.geometry(self.page)[0])

    def tearDown(self):
        self.model.close()
        self.check_clean(self.browser)
