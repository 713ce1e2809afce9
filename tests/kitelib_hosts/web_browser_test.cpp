// The web browser host. Wine's own browser control is tried first and what it
// does is reported; the host's wiring is then checked with the stand-in
// control playing the browser: home page at creation, the event sink handing
// events to the application's handler, the host made the document's UI
// handler, the answers of its COM faces without a handler, and release.
#include <gtest/gtest.h>

#include <exdisp.h>
#include <exdispid.h>
#include <mshtmhst.h>

#include <iostream>
#include <string>
#include <vector>

#include "activex/web_browser.h"
#include "host_fixture.h"

using namespace KiteLib;

namespace {

const GUID kCGID_DocHostCommandHandler = {0xf38bc242, 0xb950, 0x11d1, {0x89, 0x18, 0x00, 0xc0, 0x4f, 0xc2, 0xc8, 0x36}};
const IID kIID_IDownloadManager = {0x988934a4, 0x064b, 0x11d3, {0xbb, 0x80, 0x00, 0x10, 0x4b, 0x35, 0xe7, 0xf9}};

std::string Narrow(const wchar_t* text)
{
    std::string out;
    for (; text != nullptr && *text != 0; text++) out += static_cast<char>(*text < 128 ? *text : '?');
    return out;
}

std::string UrlOf(VARIANT* url) { return url != nullptr && url->vt == VT_BSTR ? Narrow(url->bstrVal) : ""; }

class RecordingHandler : public CWebBrowserEventHandler {
public:
    void BeforeNavigate2(CWebBrowserUI*, IDispatch*, VARIANT*& url, VARIANT*&, VARIANT*&, VARIANT*&, VARIANT*&,
                         VARIANT_BOOL*& cancel) override
    {
        events.push_back("before:" + UrlOf(url));
        cancelSeen = cancel != nullptr;
    }
    void NavigateComplete2(CWebBrowserUI*, IDispatch*, VARIANT*& url) override { events.push_back("complete:" + UrlOf(url)); }
    void TitleChange(CWebBrowserUI*, BSTR title) override { events.push_back("title:" + Narrow(title)); }
    void DocumentComplete(CWebBrowserUI*, IDispatch*, VARIANT*& url) override { events.push_back("document:" + UrlOf(url)); }
    HRESULT STDMETHODCALLTYPE GetHostInfo(CWebBrowserUI*, DOCHOSTUIINFO* info) override
    {
        flagsSeen = info->dwFlags;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE ShowContextMenu(CWebBrowserUI*, DWORD, POINT*, IUnknown*, IDispatch*) override
    {
        return S_OK;  // no menu at all
    }
    std::vector<std::string> events;
    bool cancelSeen = false;
    DWORD flagsSeen = 0;
};

class WebBrowserTest : public HostTest {
protected:
    CWebBrowserUI* Web() { return Named<CWebBrowserUI>("web", "WebBrowser"); }
};

}  // namespace

TEST_F(WebBrowserTest, WinesOwnBrowserControl)
{
    // What this machine's Wine offers as Shell.Explorer; reported, not required.
    IWebBrowser2* browser = nullptr;
    const HRESULT hr = CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IWebBrowser2,
                                        reinterpret_cast<void**>(&browser));
    std::cout << "Wine's web browser control: CoCreateInstance 0x" << std::hex << static_cast<unsigned long>(hr)
              << std::dec << std::endl;
    if (FAILED(hr)) return;
    browser->Release();
    ASSERT_NE(nullptr, Build("<Window><VerticalLayout><WebBrowser name=\"web\" homepage=\"about:blank\" autonavi=\"true\"/></VerticalLayout></Window>"));
    CWebBrowserUI* web = Web();
    ASSERT_NE(nullptr, web);
    const bool hosted = web->GetWebBrowser2() != nullptr;
    IDispatch* document = nullptr;
    PumpFrameworkUntil([&] {
        if (web->GetWebBrowser2() != nullptr && document == nullptr) web->GetWebBrowser2()->get_Document(&document);
        return document != nullptr;
    }, 3000);
    std::cout << "hosted in place: " << (hosted ? "yes" : "no")
              << "; document after navigating to about:blank: " << (document != nullptr ? "yes" : "none") << std::endl;
    if (document != nullptr) document->Release();
    Screenshot("kitelib_web_browser_wine");
}

TEST_F(WebBrowserTest, HostsTheBrowserAndHandsItsEventsToTheHandler)
{
    ASSERT_EQ(S_OK, StandInRegister(CLSID_WebBrowser));
    ASSERT_NE(nullptr, Build("<Window><VerticalLayout><WebBrowser name=\"web\" homepage=\"http://lumora.test/home\" autonavi=\"TRUE\"/>"
                             "<WebBrowser name=\"quiet\" height=\"40\" homepage=\"http://lumora.test/x\" autonavi=\"yes\"/></VerticalLayout></Window>"));
    CWebBrowserUI* web = Web();
    ASSERT_NE(nullptr, web);
    CWebBrowserUI* quiet = Named<CWebBrowserUI>("quiet", "webbrowser");
    ASSERT_NE(nullptr, quiet) << "the interface name ignores case";
    EXPECT_STREQ("WebBrowserUI", web->GetClass());
    EXPECT_TRUE(web->IsAutoNavigation());
    EXPECT_FALSE(quiet->IsAutoNavigation()) << "only \"true\" navigates at creation";
    EXPECT_EQ(2, State().liveObjects);
    ASSERT_NE(nullptr, web->GetWebBrowser2());
    EXPECT_EQ("http://lumora.test/home", Narrow(State().url)) << "the home page at creation";
    EXPECT_EQ(2, State().sinks);
    // The stand-in fires its events at once, so those of the home page came
    // before the sink was connected (a real browser fires them later).
    EXPECT_EQ(0, State().uiHandlerSet);

    RecordingHandler handler;
    web->SetWebBrowserEventHandler(&handler);
    web->Navigate2("http://lumora.test/two");
    const std::vector<std::string> expected = {"before:http://lumora.test/two", "complete:http://lumora.test/two",
                                               "title:stand-in page", "document:http://lumora.test/two"};
    EXPECT_EQ(expected, handler.events);
    EXPECT_TRUE(handler.cancelSeen);
    EXPECT_EQ(1, State().uiHandlerSet);
    EXPECT_EQ(static_cast<IUnknown*>(static_cast<IDocHostUIHandler*>(web)), State().uiHandler)
        << "the host becomes the document's UI handler";
    web->NavigateUrl("http://lumora.test/three");
    EXPECT_EQ("http://lumora.test/three", Narrow(State().url));
    web->NavigateHomePage();
    EXPECT_EQ("http://lumora.test/home", Narrow(State().url));
    if (GetACP() == 936) {
        web->Navigate2("http://lumora.test/\xca\xd7\xd2\xb3");  // 首页 in GBK
        EXPECT_EQ(std::wstring(L"http://lumora.test/\x9996\x9875"), std::wstring(State().url));
    }

    // The host's answers to the browser's questions.
    IDocHostUIHandler* ui = web;
    DOCHOSTUIINFO info = {sizeof(DOCHOSTUIINFO)};
    EXPECT_EQ(S_OK, ui->GetHostInfo(&info));
    EXPECT_EQ(0x200004u, handler.flagsSeen & 0x200004u) << "no 3-D borders, and the handler sees it";
    EXPECT_EQ(S_OK, ui->ShowContextMenu(0, nullptr, nullptr, nullptr)) << "the handler decides";

    IOleCommandTarget* target = web;
    VARIANT out;
    VariantInit(&out);
    EXPECT_EQ(S_OK, target->Exec(&kCGID_DocHostCommandHandler, OLECMDID_SHOWSCRIPTERROR, 0, nullptr, &out));
    EXPECT_EQ(VT_BOOL, out.vt);
    EXPECT_EQ(VARIANT_TRUE, out.boolVal) << "scripts go on, no error dialog";
    EXPECT_EQ(OLECMDERR_E_NOTSUPPORTED, target->Exec(&kCGID_DocHostCommandHandler, OLECMDID_PRINT, 0, nullptr, nullptr));
    EXPECT_EQ(OLECMDERR_E_UNKNOWNGROUP, target->Exec(&IID_IUnknown, OLECMDID_SHOWSCRIPTERROR, 0, nullptr, nullptr));
    EXPECT_EQ(OLECMDERR_E_UNKNOWNGROUP, target->Exec(nullptr, OLECMDID_SHOWSCRIPTERROR, 0, nullptr, nullptr));
    OLECMD cmd = {OLECMDID_PRINT, 0};
    EXPECT_EQ(OLECMDERR_E_NOTSUPPORTED, target->QueryStatus(nullptr, 1, &cmd, nullptr));

    IDispatch* sink = web;
    DISPPARAMS none = {nullptr, nullptr, 0, 0};
    EXPECT_EQ(E_INVALIDARG, sink->Invoke(DISPID_TITLECHANGE, IID_IUnknown, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr));
    EXPECT_EQ(DISP_E_MEMBERNOTFOUND, sink->Invoke(4711, IID_NULL, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr));
    EXPECT_EQ(S_OK, sink->Invoke(DISPID_STATUSTEXTCHANGE, IID_NULL, 0, DISPATCH_METHOD, &none, nullptr, nullptr, nullptr));

    struct Face {
        const IID* iid;
        HRESULT expected;
    };
    const Face faces[] = {{&IID_IDocHostUIHandler, S_OK}, {&IID_IDispatch, S_OK}, {&IID_IServiceProvider, S_OK},
                          {&IID_IOleCommandTarget, S_OK}, {&IID_IUnknown, E_NOINTERFACE}, {&IID_IOleObject, E_NOINTERFACE}};
    for (const Face& face : faces) {
        void* got = reinterpret_cast<void*>(1);
        EXPECT_EQ(face.expected, ui->QueryInterface(*face.iid, &got));
        if (face.expected == S_OK) {
            ASSERT_NE(nullptr, got);
            static_cast<IUnknown*>(got)->Release();
        } else {
            EXPECT_EQ(nullptr, got) << "cleared on failure";
        }
    }
    IServiceProvider* services = web;
    void* manager = nullptr;
    EXPECT_EQ(S_OK, services->QueryService(kIID_IDownloadManager, kIID_IDownloadManager, &manager));
    ASSERT_NE(nullptr, manager);
    EXPECT_EQ(S_OK, static_cast<IDownloadManager*>(manager)->Download(nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, 0))
        << "downloads are swallowed";
    static_cast<IUnknown*>(manager)->Release();
    EXPECT_EQ(E_NOINTERFACE, services->QueryService(IID_IWebBrowserApp, IID_IWebBrowser2, &manager));

    // Without a handler.
    IDocHostUIHandler* bare = quiet;
    EXPECT_EQ(S_FALSE, bare->ShowContextMenu(0, nullptr, nullptr, nullptr)) << "the browser's own menu";
    OLECHAR* translated = reinterpret_cast<OLECHAR*>(1);
    EXPECT_EQ(E_NOTIMPL, bare->TranslateUrl(0, nullptr, &translated));
    EXPECT_EQ(nullptr, translated);
    MSG mouse = {host_.GetHWND(), WM_MOUSEMOVE, 0, 0};
    EXPECT_EQ(S_FALSE, quiet->TranslateAccelerator(&mouse));
    Screenshot("kitelib_web_browser");

    // Released: the browsers, their documents and the sinks are let go.
    ASSERT_TRUE(RemoveAndWait(quiet, 1));
    ASSERT_TRUE(RemoveAndWait(web));
    EXPECT_EQ(0, State().sinks);
    EXPECT_EQ(0, State().siteRefs);
}
