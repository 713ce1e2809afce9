/*
 * Carries out late-bound calls: GetIDsOfNames turns a name into an identifier, and Invoke checks
 * the call against the method table and runs Call inside GuardedCall. Call reads the positional
 * arguments, passes them to the search, input or window functions and stores the answer in the
 * result and the out arguments. Searches go through Settle before anything is written back.
 * Concurrent calls share the folder and the dictionaries, so a search copies them out under the
 * lock and works on the copies.
 */
#include "image_match_object.h"

#include <new>

#include "call_failure.h"
#include "imagematch_dispids.h"
#include "input_actions.h"
#include "method_table.h"
#include "picture_list.h"
#include "screen_capture.h"
#include "screen_source.h"
#include "search_requests.h"
#include "window_state.h"
#include "files/module_folder.h"

// Set by DllMain at process attach, before an object can be created; PluginFolder depends on it.
HMODULE g_imageMatchModule = nullptr;

namespace {

// Changed with interlocked calls, since several threads may create and release objects at once.
volatile LONG g_liveObjects = 0;
const wchar_t kVersion[] = L"1.0.0";

// A caller that discards the value may pass no result. The VARIANT is initialised, not cleared, so
// whatever it held before is overwritten without being freed.
void ResultLong(VARIANT* result, long v)
{
    if (!result) return;
    VariantInit(result);
    V_VT(result) = VT_I4;
    V_I4(result) = v;
}

void ResultText(VARIANT* result, const std::wstring& text)
{
    if (!result) return;
    // The explicit length keeps embedded nulls, and an empty text becomes an empty BSTR.
    // Allocating before VariantInit leaves the result untouched if the allocation fails.
    BSTR b = SysAllocStringLen(text.data(), (UINT)text.size());
    if (!b) throw std::bad_alloc();  // a failed call, never a null text
    VariantInit(result);
    V_VT(result) = VT_BSTR;
    V_BSTR(result) = b;
}

// Window handles travel as 32-bit integers; they widen with their sign, as the system does.
HWND AsWindow(long handle) { return (HWND)(LONG_PTR)handle; }

// The calls that only read the screen: their searches may share one capture
// (screen_capture.cpp says when).
bool OnlyReadsTheScreen(DISPID id)
{
    switch (id) {
    case DISPID_IMAGEMATCH_FINDPIC:
    case DISPID_IMAGEMATCH_FINDPICEX:
    case DISPID_IMAGEMATCH_FINDSTR:
    case DISPID_IMAGEMATCH_FINDSTRFAST:
    case DISPID_IMAGEMATCH_OCR:
    case DISPID_IMAGEMATCH_FINDCOLOR:
    case DISPID_IMAGEMATCH_GETCOLOR:
        return true;
    // Whatever is not listed counts as changing the screen, even a call such as Ver. A new method
    // therefore costs a fresh capture until it is added above, but cannot lead to a stale one.
    default:
        return false;
    }
}

// Around any other call (input above all), no frame captured before or
// during it serves a search after it.
class FramesForgottenAround {
public:
    explicit FramesForgottenAround(DISPID id) : forget_(!OnlyReadsTheScreen(id))
    {
        if (forget_) ForgetScreenFrames();
    }
    ~FramesForgottenAround()
    {
        // Runs on every way out of Invoke, error returns included. It drops the frames that
        // searches on other threads captured while this call was under way.
        if (forget_) ForgetScreenFrames();
    }

private:
    bool forget_;
};

}  // namespace

std::wstring PluginFolder()
{
    std::wstring folder = ModuleFolderW(g_imageMatchModule);
    // An empty folder stays empty: adding the backslash would turn a file name into a path at the
    // root of the current drive.
    return folder.empty() ? folder : folder + L"\\";
}

ImageMatchObject::ImageMatchObject()
{
    InterlockedIncrement(&g_liveObjects);
    // Read once, at creation, from the DLL's folder; SetPath has no influence on it.
    cursorShapes_.LoadIni(PluginFolder() + L"cursor_shapes.ini");
}

ImageMatchObject::~ImageMatchObject() { InterlockedDecrement(&g_liveObjects); }

LONG ImageMatchObject::LiveObjects() { return g_liveObjects; }

STDMETHODIMP ImageMatchObject::QueryInterface(REFIID riid, void** out)
{
    if (!out) return E_POINTER;
    // All three identifiers yield the same IDispatch pointer, so a client asking for IImageMatch
    // still makes its calls through Invoke.
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, IID_IImageMatch)) {
        *out = static_cast<IDispatch*>(this);
        AddRef();
        return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP_(ULONG) ImageMatchObject::AddRef() { return (ULONG)InterlockedIncrement(&refs_); }

// The count starts at 1, so the creator owns a reference and must release it. The new count is
// kept in a local because refs_ no longer exists once the object is deleted.
STDMETHODIMP_(ULONG) ImageMatchObject::Release()
{
    LONG n = InterlockedDecrement(&refs_);
    if (n == 0) delete this;
    return (ULONG)n;
}

STDMETHODIMP ImageMatchObject::GetTypeInfoCount(UINT* count)
{
    // Zero tells clients that there is no type information, so they have to bind by name.
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
}

STDMETHODIMP ImageMatchObject::GetTypeInfo(UINT, LCID, ITypeInfo** info)
{
    if (info) *info = nullptr;
    return TYPE_E_ELEMENTNOTFOUND;
}

STDMETHODIMP ImageMatchObject::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids)
{
    if (!names || !ids) return E_POINTER;
    if (count == 0) return S_OK;
    const ImageMatchMethod* m = FindMethodByName(names[0]);
    ids[0] = m ? m->dispid : DISPID_UNKNOWN;
    // Arguments are positional only.
    for (UINT i = 1; i < count; ++i) ids[i] = DISPID_UNKNOWN;
    // Names after the first would be parameter names, which are not supported. A known method
    // asked for with count 3 still gets its identifier in ids[0], but ids[1] and ids[2] are
    // DISPID_UNKNOWN and the call as a whole reports an unknown name.
    return m && count == 1 ? S_OK : DISP_E_UNKNOWNNAME;
}

STDMETHODIMP ImageMatchObject::Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                                      EXCEPINFO* excepInfo, UINT* argError)
{
    const ImageMatchMethod* m = FindMethodById(id);
    if (!m) return DISP_E_MEMBERNOTFOUND;
    // Late-bound clients may fetch a method's value as a property get, so either flag will do; a
    // property put alone is refused.
    if (!(flags & (DISPATCH_METHOD | DISPATCH_PROPERTYGET))) return DISP_E_MEMBERNOTFOUND;
    // A missing parameter block stands for an empty one, so methods without arguments, such as
    // GetPath, can be called that way.
    DISPPARAMS none = {nullptr, nullptr, 0, 0};
    if (!params) params = &none;
    if (params->cNamedArgs) return DISP_E_NONAMEDARGS;
    // The count must match exactly, out arguments included, as there are no optional ones: FindPic
    // needs 10, eight inputs and two for the point found.
    if (params->cArgs != m->argCount || (params->cArgs && !params->rgvarg)) return DISP_E_BADPARAMCOUNT;
    DispatchArgs args(params);
    // Created only after the checks above, so a refused call discards no frames. It lives until
    // Invoke returns and so encloses the whole call.
    FramesForgottenAround screenMayChange(id);
    HRESULT hr = GuardedCall(m->name, excepInfo, errors_, [&] { return Call(id, args, result); });
    // Only a type mismatch concerns one particular argument; for other results argError is left
    // alone.
    if (hr == DISP_E_TYPEMISMATCH && argError) *argError = args.ErrorIndex();
    return hr;
}

// Must run before a search writes its answer: the throw for a failed screen read skips the rest of
// the case, so a failure is not mistaken for "not found". An unusable picture is only reported,
// and the result for the others stands.
void ImageMatchObject::Settle(const RequestContext& context)
{
    if (context.sourceFailed) throw CallFailure{E_FAIL, L"无法读取屏幕"};
    for (const std::wstring& path : context.unusablePictures)
        errors_.Report(L"找不到图片，或图片不是可读的 BMP 文件：" + path);
}

// Returns a copy, so a SetPath on another thread cannot change the text while a search is using
// it.
std::wstring ImageMatchObject::Folder()
{
    CAutoLock hold(lock_);
    return folder_;
}

// The returned pointer shares ownership: if SetDict replaces the slot during a search, the old
// dictionary lives until that search lets go of it. It is null while the current slot has not been
// loaded.
std::shared_ptr<const TextDictionary> ImageMatchObject::CurrentDictionary()
{
    CAutoLock hold(lock_);
    return dicts_[currentDict_];
}

// Leaves Call at the first argument that does not convert; the && chains stop there and read no
// further. Each case uses it before doing any work, so a mismatch has no side effects.
#define NEED(expr) \
    if (!(expr)) return DISP_E_TYPEMISMATCH

HRESULT ImageMatchObject::Call(DISPID id, DispatchArgs& a, VARIANT* result)
{
    // These are shared by the cases and start without values; a case may read only what its own
    // NEED has filled.
    long n[4];
    std::wstring text, text2;
    double sim;
    long dir;
    switch (id) {
    case DISPID_IMAGEMATCH_FINDPIC: {
        NEED(a.Long(0, &n[0]) && a.Long(1, &n[1]) && a.Long(2, &n[2]) && a.Long(3, &n[3]) && a.Text(4, &text) &&
             a.Text(5, &text2) && a.Double(6, &sim) && a.Long(7, &dir));
        ScreenPixelSource screen;
        RequestContext ctx;
        PicturePoint p{-1, -1};
        long index = FindPicRequest(screen, {n[0], n[1], n[2], n[3]}, text, text2, sim, dir, Folder(), &p, &ctx);
        Settle(ctx);
        // Index 0 is a hit, so only a negative one is a miss. The point is then reset, whatever
        // the request left in it.
        if (index < 0) p = {-1, -1};
        a.SetOutLong(8, p.x);
        a.SetOutLong(9, p.y);
        ResultLong(result, index);
        return S_OK;
    }
    case DISPID_IMAGEMATCH_FINDPICEX: {
        NEED(a.Long(0, &n[0]) && a.Long(1, &n[1]) && a.Long(2, &n[2]) && a.Long(3, &n[3]) && a.Text(4, &text) &&
             a.Text(5, &text2) && a.Double(6, &sim) && a.Long(7, &dir));
        ScreenPixelSource screen;
        RequestContext ctx;
        // The whole answer travels in one text, so there are no out arguments: 8 arguments where
        // FindPic has 10.
        std::wstring all = FindPicExRequest(screen, {n[0], n[1], n[2], n[3]}, text, text2, sim, dir, Folder(), &ctx);
        Settle(ctx);
        ResultText(result, all);
        return S_OK;
    }
    case DISPID_IMAGEMATCH_FINDSTR:
    // Both names run the same search.
    case DISPID_IMAGEMATCH_FINDSTRFAST: {
        NEED(a.Long(0, &n[0]) && a.Long(1, &n[1]) && a.Long(2, &n[2]) && a.Long(3, &n[3]) && a.Text(4, &text) &&
             a.Text(5, &text2) && a.Double(6, &sim));
        ScreenPixelSource screen;
        RequestContext ctx;
        PicturePoint p{-1, -1};
        // Held in a local so that the raw pointer passed to the request stays valid until it
        // returns.
        auto dict = CurrentDictionary();
        long index = FindStrRequest(screen, {n[0], n[1], n[2], n[3]}, text, text2, sim, dict.get(), &p, &ctx);
        Settle(ctx);
        if (index < 0) p = {-1, -1};
        a.SetOutLong(7, p.x);
        a.SetOutLong(8, p.y);
        ResultLong(result, index);
        return S_OK;
    }
    case DISPID_IMAGEMATCH_OCR: {
        NEED(a.Long(0, &n[0]) && a.Long(1, &n[1]) && a.Long(2, &n[2]) && a.Long(3, &n[3]) && a.Text(4, &text) &&
             a.Double(5, &sim));
        ScreenPixelSource screen;
        RequestContext ctx;
        auto dict = CurrentDictionary();
        std::wstring read = OcrRequest(screen, {n[0], n[1], n[2], n[3]}, text, sim, dict.get(), &ctx);
        Settle(ctx);
        ResultText(result, read);
        return S_OK;
    }
    case DISPID_IMAGEMATCH_FINDCOLOR: {
        NEED(a.Long(0, &n[0]) && a.Long(1, &n[1]) && a.Long(2, &n[2]) && a.Long(3, &n[3]) && a.Text(4, &text) &&
             a.Double(5, &sim) && a.Long(6, &dir));
        ScreenPixelSource screen;
        RequestContext ctx;
        PicturePoint p{-1, -1};
        long found = FindColorRequest(screen, {n[0], n[1], n[2], n[3]}, text, sim, dir, &p, &ctx);
        Settle(ctx);
        // Here the result is a plain yes or no and 0 means not found, unlike FindPic, where 0 is
        // the first index.
        if (!found) p = {-1, -1};
        a.SetOutLong(7, p.x);
        a.SetOutLong(8, p.y);
        ResultLong(result, found);
        return S_OK;
    }
    case DISPID_IMAGEMATCH_GETCOLOR: {
        NEED(a.Long(0, &n[0]) && a.Long(1, &n[1]));
        ScreenPixelSource screen;
        RequestContext ctx;
        std::wstring colour = GetColorRequest(screen, n[0], n[1], &ctx);
        Settle(ctx);
        ResultText(result, colour);
        return S_OK;
    }
    case DISPID_IMAGEMATCH_SETDICT: {
        NEED(a.Long(0, &n[0]) && a.Text(1, &text));
        long ok = 0;
        // Slots run from 0 to 9. A number outside them or an empty name gives 0 without a report.
        if (n[0] >= 0 && n[0] < kDictionarySlots && !text.empty()) {
            // The file is loaded into a new object outside the lock, so searches go on with the
            // old dictionary meanwhile. Only the pointer is swapped under the lock, and a failed
            // load leaves the slot as it was.
            auto dict = std::make_shared<TextDictionary>();
            const std::wstring path = ResolvePath(text, Folder());
            int line = 0;
            if (dict->LoadFile(path, &line)) {
                CAutoLock hold(lock_);
                dicts_[n[0]] = dict;
                ok = 1;
            } else if (line > 0) {
                errors_.Report(L"字库有误（第 " + std::to_wstring(line) + L" 行）：" + path);
            } else {
                errors_.Report(L"找不到字库，或字库无法读取：" + path);
            }
        }
        ResultLong(result, ok);
        return S_OK;
    }
    case DISPID_IMAGEMATCH_USEDICT: {
        NEED(a.Long(0, &n[0]));
        long ok = 0;
        if (n[0] >= 0 && n[0] < kDictionarySlots) {
            CAutoLock hold(lock_);
            // An empty slot cannot be selected: the previous choice stays and the result is 0.
            // Slot 0 is current from the start, loaded or not.
            if (dicts_[n[0]]) {
                currentDict_ = (int)n[0];
                ok = 1;
            }
        }
        ResultLong(result, ok);
        return S_OK;
    }
    case DISPID_IMAGEMATCH_SETSHOWERRORMSG:
        NEED(a.Long(0, &n[0]));
        errors_.SetShow(n[0] != 0);
        ResultLong(result, 1);
        return S_OK;
    case DISPID_IMAGEMATCH_SETPATH: {
        NEED(a.Text(0, &text));
        DWORD attr = GetFileAttributesW(text.c_str());
        long ok = 0;
        // Empty text resets the folder. Other text must name an existing directory; otherwise the
        // old folder stays and the result is 0.
        if (text.empty() || (attr != INVALID_FILE_ATTRIBUTES && (attr & FILE_ATTRIBUTE_DIRECTORY))) {
            wchar_t full[MAX_PATH];
            // Made absolute now, so a later change of the process's current directory does not
            // move the folder.
            DWORD len = text.empty() ? 0 : GetFullPathNameW(text.c_str(), MAX_PATH, full, nullptr);
            CAutoLock hold(lock_);
            // On success len leaves out the terminating null: C:\pics gives 7, and seven
            // characters are copied.
            folder_ = (len > 0 && len < MAX_PATH) ? std::wstring(full, len) : std::wstring();
            ok = 1;
        }
        ResultLong(result, ok);
        return S_OK;
    }
    case DISPID_IMAGEMATCH_GETPATH:
        ResultText(result, Folder());
        return S_OK;
    case DISPID_IMAGEMATCH_VER:
        ResultText(result, kVersion);
        return S_OK;
    case DISPID_IMAGEMATCH_GETCURSORPOS: {
        POINT p = {0, 0};
        BOOL ok = GetCursorPos(&p);
        // The result, not the -1, tells a failure for certain: a monitor to the left of the
        // primary one has negative coordinates too.
        a.SetOutLong(0, ok ? p.x : -1);
        a.SetOutLong(1, ok ? p.y : -1);
        ResultLong(result, ok ? 1 : 0);
        return S_OK;
    }
    case DISPID_IMAGEMATCH_GETCURSORSHAPE:
        ResultText(result, CurrentCursorShape(cursorShapes_));
        return S_OK;
    case DISPID_IMAGEMATCH_KEYPRESS:
    case DISPID_IMAGEMATCH_KEYDOWN:
    case DISPID_IMAGEMATCH_KEYUP:
        NEED(a.Long(0, &n[0]));
        // One path serves three identifiers, with key-up as the remaining case. The bool from
        // SendKey becomes 1 or 0.
        ResultLong(result, SendKey(n[0], id == DISPID_IMAGEMATCH_KEYPRESS  ? KeyAction::Press
                                         : id == DISPID_IMAGEMATCH_KEYDOWN ? KeyAction::Down
                                                                           : KeyAction::Up));
        return S_OK;
    case DISPID_IMAGEMATCH_LEFTCLICK:
        // A 1 here and in the button cases below means that the system accepted the input, not
        // that a window has reacted to it.
        ResultLong(result, SendMouseButton(MouseButton::Left, ButtonAction::Click));
        return S_OK;
    case DISPID_IMAGEMATCH_LEFTDOWN:
        ResultLong(result, SendMouseButton(MouseButton::Left, ButtonAction::Down));
        return S_OK;
    case DISPID_IMAGEMATCH_LEFTUP:
        ResultLong(result, SendMouseButton(MouseButton::Left, ButtonAction::Up));
        return S_OK;
    case DISPID_IMAGEMATCH_LEFTDOUBLECLICK:
        ResultLong(result, SendMouseButton(MouseButton::Left, ButtonAction::DoubleClick));
        return S_OK;
    case DISPID_IMAGEMATCH_RIGHTCLICK:
        ResultLong(result, SendMouseButton(MouseButton::Right, ButtonAction::Click));
        return S_OK;
    case DISPID_IMAGEMATCH_RIGHTDOWN:
        ResultLong(result, SendMouseButton(MouseButton::Right, ButtonAction::Down));
        return S_OK;
    case DISPID_IMAGEMATCH_RIGHTUP:
        ResultLong(result, SendMouseButton(MouseButton::Right, ButtonAction::Up));
        return S_OK;
    case DISPID_IMAGEMATCH_MIDDLECLICK:
        ResultLong(result, SendMouseButton(MouseButton::Middle, ButtonAction::Click));
        return S_OK;
    case DISPID_IMAGEMATCH_WHEELUP: ResultLong(result, SendWheel(true)); return S_OK;
    case DISPID_IMAGEMATCH_WHEELDOWN: ResultLong(result, SendWheel(false)); return S_OK;
    case DISPID_IMAGEMATCH_MOVETO:
        NEED(a.Long(0, &n[0]) && a.Long(1, &n[1]));
        // A target outside the primary screen is moved to its edge: on a screen 1920 wide, x =
        // 5000 becomes 1919.
        ResultLong(result, MoveCursorTo(n[0], n[1]));
        return S_OK;
    case DISPID_IMAGEMATCH_MOVER:
        NEED(a.Long(0, &n[0]) && a.Long(1, &n[1]));
        // The same limit applies to the sum: from x = 1900, a step of 100 on that screen ends at
        // 1919.
        ResultLong(result, MoveCursorBy(n[0], n[1]));
        return S_OK;
    case DISPID_IMAGEMATCH_SENDSTRING:
    case DISPID_IMAGEMATCH_SENDSTRING2:
        NEED(a.Long(0, &n[0]) && a.Text(1, &text));
        // The flag makes the call wait for the window to handle each character: 20 characters at
        // half a second each hold the caller for 10 seconds.
        ResultLong(result, SendText(AsWindow(n[0]), text, id == DISPID_IMAGEMATCH_SENDSTRING2));
        return S_OK;
    case DISPID_IMAGEMATCH_GETWINDOWSTATE:
        NEED(a.Long(0, &n[0]) && a.Long(1, &n[1]));
        ResultLong(result, WindowStateHolds(AsWindow(n[0]), n[1]));
        return S_OK;
    case DISPID_IMAGEMATCH_GETCLIENTSIZE: {
        NEED(a.Long(0, &n[0]));
        long w = 0, h = 0;
        long ok = WindowClientSize(AsWindow(n[0]), &w, &h);
        // On failure the caller's two variables keep their values, whereas GetCursorPos sets them
        // to -1.
        if (ok) {
            a.SetOutLong(1, w);
            a.SetOutLong(2, h);
        }
        ResultLong(result, ok);
        return S_OK;
    }
    case DISPID_IMAGEMATCH_GETSCREENWIDTH: ResultLong(result, ScreenWidth()); return S_OK;
    case DISPID_IMAGEMATCH_GETSCREENHEIGHT: ResultLong(result, ScreenHeight()); return S_OK;
    default:
        // Invoke has already refused identifiers missing from the method table, so this is reached
        // only by a table entry without a case here.
        return DISP_E_MEMBERNOTFOUND;
    }
}
