// The drag-and-drop COM objects, driven through their interfaces.
#include <gtest/gtest.h>

#include <cstring>

#include "drag_drop.h"
#include "scoped.h"

using KiteLib::CIDataObject;
using KiteLib::CIDropSource;
using KiteLib::CIDropTarget;

namespace {

// An lindex of -1 asks for the whole content, and the null target device makes the format
// independent of a device.
FORMATETC Format(CLIPFORMAT cf, DWORD tymed, DWORD aspect = DVASPECT_CONTENT)
{
    FORMATETC f = {cf, nullptr, aspect, -1, tymed};
    return f;
}

// The block includes the terminator, which TextOf relies on. It belongs to the caller until
// SetData takes it over with its last argument TRUE.
HGLOBAL TextBlock(const char* text)
{
    const size_t n = strlen(text) + 1;
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE, n);
    memcpy(GlobalLock(h), text, n);
    GlobalUnlock(h);
    return h;
}

// Copies the text before unlocking, since the pointer from GlobalLock must not be used afterwards.
// The block has to hold a terminated string.
std::string TextOf(HGLOBAL h)
{
    std::string s(static_cast<const char*>(GlobalLock(h)));
    GlobalUnlock(h);
    return s;
}

// A data object with its first reference taken; released at scope end.
struct DataObject {
    // A new object starts without a reference, so this AddRef pairs with the Release in the
    // destructor.
    DataObject() : obj(new CIDataObject(nullptr)) { obj->AddRef(); }
    ~DataObject() { obj->Release(); }
    void Add(CLIPFORMAT cf, DWORD tymed, HANDLE handle)
    {
        FORMATETC f = Format(cf, tymed);
        STGMEDIUM m = {};
        m.tymed = tymed;
        // The handles in STGMEDIUM share a union, so storing a bitmap through hGlobal also sets
        // hBitmap; tymed tells which one is meant.
        m.hGlobal = static_cast<HGLOBAL>(handle);
        // TRUE hands the medium over to the data object, so callers pass a fresh handle and don't
        // free it.
        ASSERT_EQ(S_OK, obj->SetData(&f, &m, TRUE));
    }
    CIDataObject* obj;
};

// A drop target that records what reaches its hook.
class RecordingTarget : public CIDropTarget {
public:
    int drops = 0;
    CLIPFORMAT lastFormat = 0;
    std::string lastText;
    bool keepMedium = false;
    // If set, the flag is written by the destructor, so it must outlive the target.
    bool* destroyed = nullptr;
    ~RecordingTarget() override { if (destroyed) *destroyed = true; }
    bool OnDrop(FORMATETC* fmt, STGMEDIUM& medium, DWORD*) override
    {
        ++drops;
        lastFormat = fmt->cfFormat;
        // The text is copied while the medium is valid, so that a test can still compare it after
        // Drop has returned. Other formats don't hold text and are just counted.
        if (medium.tymed == TYMED_HGLOBAL && fmt->cfFormat == CF_TEXT) lastText = TextOf(medium.hGlobal);
        return !keepMedium;
    }
    void AddPictureFormats()
    {
        FORMATETC f = Format(CF_BITMAP, TYMED_GDI);
        AddSuportedFormat(f);
        f = Format(CF_DIB, TYMED_HGLOBAL);
        AddSuportedFormat(f);
        f = Format(CF_HDROP, TYMED_HGLOBAL);
        AddSuportedFormat(f);
        f = Format(CF_ENHMETAFILE, TYMED_ENHMF);
        AddSuportedFormat(f);
    }
};

class DragDropTest : public ::testing::Test {
protected:
    // As a fixture member it is constructed before the test body and destroyed after it, so it
    // outlasts the COM objects made there.
    ScopedCom com_;
};

}  // namespace

TEST_F(DragDropTest, DropSourceAnswersByKeysAndButtons)
{
    CIDropSource* source = new CIDropSource;
    source->AddRef();
    // The first argument says that Escape was pressed, and it wins even though the left button is
    // still held.
    EXPECT_EQ(DRAGDROP_S_CANCEL, source->QueryContinueDrag(TRUE, MK_LBUTTON));
    EXPECT_EQ(S_OK, source->QueryContinueDrag(FALSE, MK_LBUTTON));
    // Either mouse button keeps the drag going. Once neither is in the key state, as in the call
    // with just MK_CONTROL, the drag ends in a drop and HasDropped turns true.
    EXPECT_EQ(S_OK, source->QueryContinueDrag(FALSE, MK_RBUTTON | MK_SHIFT));
    EXPECT_FALSE(source->HasDropped());
    EXPECT_EQ(DRAGDROP_S_DROP, source->QueryContinueDrag(FALSE, MK_CONTROL));
    EXPECT_TRUE(source->HasDropped());
    EXPECT_EQ(DRAGDROP_S_USEDEFAULTCURSORS, source->GiveFeedback(DROPEFFECT_COPY));

    IUnknown* unknown = nullptr;
    EXPECT_EQ(S_OK, source->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unknown)));
    // QueryInterface took a second reference, so this Release leaves one.
    EXPECT_EQ(1u, unknown->Release());
    // A pointer that isn't null to begin with shows that a failed QueryInterface clears it.
    IDataObject* wrong = reinterpret_cast<IDataObject*>(1);
    EXPECT_EQ(E_NOINTERFACE, source->QueryInterface(IID_IDataObject, reinterpret_cast<void**>(&wrong)));
    EXPECT_EQ(nullptr, wrong);
    EXPECT_EQ(0u, source->Release());
}

TEST_F(DragDropTest, QueryGetDataNamesWhatDoesNotMatch)
{
    DataObject data;
    FORMATETC bitmapOnGdi = Format(CF_BITMAP, TYMED_GDI);
    // An object with no entries answers with the medium error.
    EXPECT_EQ(DV_E_TYMED, data.obj->QueryGetData(&bitmapOnGdi));  // empty object

    HBITMAP bmp = CreateBitmap(2, 2, 1, 32, nullptr);
    // The data object now owns bmp, so the test must not delete it.
    data.Add(CF_BITMAP, TYMED_GDI, bmp);
    // With one bitmap entry on GDI, each request differs in a single field, and the error names
    // that field: the clipboard format, the medium or the aspect.
    FORMATETC emfOnGdi = Format(CF_ENHMETAFILE, TYMED_GDI);
    FORMATETC bitmapOnGlobal = Format(CF_BITMAP, TYMED_HGLOBAL);
    FORMATETC thumbnail = Format(CF_BITMAP, TYMED_GDI, DVASPECT_THUMBNAIL);
    EXPECT_EQ(S_OK, data.obj->QueryGetData(&bitmapOnGdi));
    EXPECT_EQ(DV_E_CLIPFORMAT, data.obj->QueryGetData(&emfOnGdi));
    EXPECT_EQ(DV_E_TYMED, data.obj->QueryGetData(&bitmapOnGlobal));
    EXPECT_EQ(DV_E_DVASPECT, data.obj->QueryGetData(&thumbnail));
    EXPECT_EQ(E_INVALIDARG, data.obj->QueryGetData(nullptr));
}

TEST_F(DragDropTest, GetDataReturnsACopyOfTheFirstEntry)
{
    DataObject data;
    data.Add(CF_TEXT, TYMED_HGLOBAL, TextBlock("one"));
    // A second entry with the same format doesn't replace the first, and GetData still finds
    // "one".
    data.Add(CF_TEXT, TYMED_HGLOBAL, TextBlock("two"));

    FORMATETC text = Format(CF_TEXT, TYMED_HGLOBAL);
    STGMEDIUM m = {};
    ASSERT_EQ(S_OK, data.obj->GetData(&text, &m));
    EXPECT_EQ("one", TextOf(m.hGlobal));
    // The caller owns the medium it was given and has to release it.
    ReleaseStgMedium(&m);
    ASSERT_EQ(S_OK, data.obj->GetData(&text, &m));  // still there: it was a copy
    EXPECT_EQ("one", TextOf(m.hGlobal));
    ReleaseStgMedium(&m);

    FORMATETC other = Format(CF_DIB, TYMED_HGLOBAL);
    // GetData answers with the general format error and doesn't name the field, as QueryGetData
    // does.
    EXPECT_EQ(DV_E_FORMATETC, data.obj->GetData(&other, &m));
    EXPECT_EQ(E_INVALIDARG, data.obj->GetData(nullptr, &m));
    EXPECT_EQ(E_INVALIDARG, data.obj->SetData(nullptr, &m, TRUE));
}

// With FALSE the data object makes its own copy, and the caller's block stays the caller's to
// free.
TEST_F(DragDropTest, SetDataWithoutReleaseKeepsTheCallersMedium)
{
    DataObject data;
    HGLOBAL mine = TextBlock("mine");
    FORMATETC f = Format(CF_TEXT, TYMED_HGLOBAL);
    STGMEDIUM m = {};
    m.tymed = TYMED_HGLOBAL;
    m.hGlobal = mine;
    ASSERT_EQ(S_OK, data.obj->SetData(&f, &m, FALSE));
    STGMEDIUM out = {};
    ASSERT_EQ(S_OK, data.obj->GetData(&f, &out));
    EXPECT_NE(mine, out.hGlobal);
    EXPECT_EQ("mine", TextOf(out.hGlobal));
    ReleaseStgMedium(&out);
    // Still readable after the returned copy has been released, so the two don't share memory.
    EXPECT_EQ("mine", TextOf(mine));
    GlobalFree(mine);
}

TEST_F(DragDropTest, OtherDataObjectCallsAnswerAsFixed)
{
    DataObject data;
    FORMATETC f = Format(CF_TEXT, TYMED_HGLOBAL), out = {};
    STGMEDIUM m = {};
    EXPECT_EQ(E_INVALIDARG, data.obj->GetCanonicalFormatEtc(&f, nullptr));
    // These answers don't depend on the content: the object is empty here.
    EXPECT_EQ(DATA_S_SAMEFORMATETC, data.obj->GetCanonicalFormatEtc(&f, &out));
    EXPECT_EQ(E_NOTIMPL, data.obj->GetDataHere(&f, &m));
    EXPECT_EQ(E_NOTIMPL, data.obj->DUnadvise(1));
    EXPECT_EQ(OLE_E_ADVISENOTSUPPORTED, data.obj->DAdvise(&f, 0, nullptr, nullptr));
    EXPECT_EQ(OLE_E_ADVISENOTSUPPORTED, data.obj->EnumDAdvise(nullptr));
}

TEST_F(DragDropTest, EnumeratorWalksSkipsAndClones)
{
    DataObject data;
    data.Add(CF_TEXT, TYMED_HGLOBAL, TextBlock("a"));
    data.Add(CF_BITMAP, TYMED_GDI, CreateBitmap(1, 1, 1, 32, nullptr));
    // The enumerator deals in formats, so the bytes behind CF_DIB need not be a picture.
    data.Add(CF_DIB, TYMED_HGLOBAL, TextBlock("b"));
    data.Add(CF_OEMTEXT, TYMED_HGLOBAL, TextBlock("c"));

    // A pointer that isn't null shows that the refused call clears its output.
    IEnumFORMATETC* set = reinterpret_cast<IEnumFORMATETC*>(1);
    EXPECT_EQ(E_NOTIMPL, data.obj->EnumFormatEtc(DATADIR_SET, &set));
    EXPECT_EQ(nullptr, set);
    EXPECT_EQ(E_POINTER, data.obj->EnumFormatEtc(DATADIR_GET, nullptr));

    IEnumFORMATETC* en = nullptr;
    ASSERT_EQ(S_OK, data.obj->EnumFormatEtc(DATADIR_GET, &en));
    FORMATETC got[3] = {};
    ULONG fetched = 99;
    EXPECT_EQ(S_OK, en->Next(3, got, &fetched));
    EXPECT_EQ(3u, fetched);
    EXPECT_EQ(CF_TEXT, got[0].cfFormat);
    EXPECT_EQ(CF_DIB, got[2].cfFormat);
    // One of the four entries is left after the first three, so asking for three returns S_FALSE
    // with a count of 1 and still delivers that one.
    EXPECT_EQ(S_FALSE, en->Next(3, got, &fetched));
    EXPECT_EQ(1u, fetched);
    EXPECT_EQ(CF_OEMTEXT, got[0].cfFormat);

    EXPECT_EQ(S_OK, en->Reset());
    // Skipping exactly to the end succeeds, and the next read then finds nothing.
    EXPECT_EQ(S_OK, en->Skip(4));
    EXPECT_EQ(S_FALSE, en->Next(1, got, nullptr));
    EXPECT_EQ(S_OK, en->Reset());
    EXPECT_EQ(S_FALSE, en->Skip(5));  // position unchanged
    EXPECT_EQ(S_OK, en->Next(1, got, nullptr));
    EXPECT_EQ(CF_TEXT, got[0].cfFormat);
    // The refused call consumes nothing: the position stays at 1, which is why the clone below
    // starts at CF_BITMAP.
    EXPECT_EQ(S_FALSE, en->Next(2, got, nullptr));  // more than one needs a counter

    IEnumFORMATETC* clone = nullptr;
    ASSERT_EQ(S_OK, en->Clone(&clone));
    EXPECT_EQ(S_OK, clone->Next(1, got, nullptr));
    EXPECT_EQ(CF_BITMAP, got[0].cfFormat);  // continues from the same position
    EXPECT_EQ(E_POINTER, en->Clone(nullptr));
    EXPECT_EQ(0u, clone->Release());
    EXPECT_EQ(0u, en->Release());
}

TEST_F(DragDropTest, QueryDropChoosesTheEffectByKeys)
{
    // Without keys the first allowed of copy, move and link is chosen. Shift asks for move,
    // Control for copy and both together for link. If the requested effect isn't allowed, the
    // answer is false and the effect becomes none: Shift with just copy allowed does not fall back
    // to copy.
    struct { DWORD keys; DWORD allowed; DWORD effect; bool accepted; } cases[] = {
        {0, DROPEFFECT_COPY | DROPEFFECT_MOVE, DROPEFFECT_COPY, true},
        {0, DROPEFFECT_MOVE | DROPEFFECT_LINK, DROPEFFECT_MOVE, true},
        {0, DROPEFFECT_LINK, DROPEFFECT_LINK, true},
        {0, DROPEFFECT_NONE, DROPEFFECT_NONE, false},
        {MK_SHIFT, DROPEFFECT_COPY, DROPEFFECT_NONE, false},
        {MK_SHIFT, DROPEFFECT_MOVE, DROPEFFECT_MOVE, true},
        {MK_CONTROL, DROPEFFECT_COPY | DROPEFFECT_MOVE, DROPEFFECT_COPY, true},
        {MK_CONTROL | MK_SHIFT, DROPEFFECT_LINK, DROPEFFECT_LINK, true},
        {MK_CONTROL | MK_SHIFT, DROPEFFECT_COPY, DROPEFFECT_NONE, false},
    };
    RecordingTarget* target = new RecordingTarget;
    target->AddRef();
    target->AddPictureFormats();
    DWORD effect = DROPEFFECT_COPY;
    EXPECT_FALSE(target->QueryDrop(0, &effect));  // nothing entered yet: not allowed
    EXPECT_EQ(DROPEFFECT_NONE, effect);

    DataObject data;
    data.Add(CF_DIB, TYMED_HGLOBAL, TextBlock("dib"));
    effect = DROPEFFECT_COPY;
    POINTL pt = {0, 0};
    // DragEnter must find a supported format first; before that QueryDrop refuses whatever the
    // keys are.
    ASSERT_EQ(S_OK, target->DragEnter(data.obj, 0, pt, &effect));
    for (const auto& c : cases) {
        // The effect goes in as the allowed set and comes out as the choice, so each row needs its
        // own variable.
        DWORD e = c.allowed;
        EXPECT_EQ(c.accepted, target->QueryDrop(c.keys, &e)) << c.keys << " " << c.allowed;
        EXPECT_EQ(c.effect, e) << c.keys << " " << c.allowed;
    }
    target->Release();
}

TEST_F(DragDropTest, DragEnterFindsTheFirstSupportedFormatOffered)
{
    RecordingTarget* target = new RecordingTarget;
    target->AddRef();
    target->AddPictureFormats();
    DataObject data;
    // CF_DIB is second in the target's list. The first one, CF_BITMAP, isn't offered, so the
    // search has to go on past it.
    data.Add(CF_DIB, TYMED_HGLOBAL, TextBlock("dib"));
    DWORD effect = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    POINTL pt = {5, 5};
    EXPECT_EQ(E_INVALIDARG, target->DragEnter(nullptr, 0, pt, &effect));
    ASSERT_EQ(S_OK, target->DragEnter(data.obj, 0, pt, &effect));
    EXPECT_TRUE(target->IsAllowDrop());
    ASSERT_NE(nullptr, target->GetSupportedFormat());
    EXPECT_EQ(CF_DIB, target->GetSupportedFormat()->cfFormat);
    EXPECT_EQ(DROPEFFECT_COPY, effect);

    // The call before reduced the effect to the chosen one, so the allowed set is filled in again.
    effect = DROPEFFECT_MOVE;
    EXPECT_EQ(S_OK, target->DragOver(MK_SHIFT, pt, &effect));
    EXPECT_EQ(DROPEFFECT_MOVE, effect);
    EXPECT_EQ(S_OK, target->DragLeave());
    // Leaving clears both the permission and the found format, so nothing carries over to the next
    // DragEnter.
    EXPECT_FALSE(target->IsAllowDrop());
    EXPECT_EQ(nullptr, target->GetSupportedFormat());

    DataObject text;
    text.Add(CF_TEXT, TYMED_HGLOBAL, TextBlock("t"));
    effect = DROPEFFECT_COPY;
    // An unsupported format is no failure: the call returns S_OK, and the refusal shows in the
    // effect and in IsAllowDrop.
    ASSERT_EQ(S_OK, target->DragEnter(text.obj, 0, pt, &effect));
    EXPECT_FALSE(target->IsAllowDrop());
    EXPECT_EQ(DROPEFFECT_NONE, effect);
    target->Release();
}

TEST_F(DragDropTest, DropHandsTheDataToTheHookAndReportsNoEffect)
{
    RecordingTarget* target = new RecordingTarget;
    target->AddRef();
    FORMATETC f = Format(CF_TEXT, TYMED_HGLOBAL);
    target->AddSuportedFormat(f);
    DataObject data;
    data.Add(CF_TEXT, TYMED_HGLOBAL, TextBlock("dropped"));
    POINTL pt = {1, 1};
    DWORD effect = DROPEFFECT_COPY;
    ASSERT_EQ(S_OK, target->DragEnter(data.obj, 0, pt, &effect));
    // In a real drag this is the set of effects the source allows, passed afresh with each call.
    effect = DROPEFFECT_COPY;
    ASSERT_EQ(S_OK, target->Drop(data.obj, 0, pt, &effect));
    EXPECT_EQ(1, target->drops);
    EXPECT_EQ("dropped", target->lastText);
    // A source that checks the result sees no completed move, even though the hook did receive the
    // data.
    EXPECT_EQ(DROPEFFECT_NONE, effect);
    EXPECT_FALSE(target->IsAllowDrop());
    EXPECT_EQ(nullptr, target->GetSupportedFormat());

    // Without a new DragEnter nothing is allowed: the hook is not called again.
    effect = DROPEFFECT_COPY;
    // The first Drop cleared the state that DragEnter had set, so the count stays at 1 although
    // the call succeeds.
    ASSERT_EQ(S_OK, target->Drop(data.obj, 0, pt, &effect));
    EXPECT_EQ(1, target->drops);
    EXPECT_EQ(E_INVALIDARG, target->Drop(nullptr, 0, pt, &effect));
    target->Release();
}

TEST_F(DragDropTest, LastReleaseDeletesTheTarget)
{
    bool destroyed = false;
    RecordingTarget* target = new RecordingTarget;
    // The flag lies on the stack and outlives the target, so it can be read after the object is
    // gone.
    target->destroyed = &destroyed;
    // The count starts at 0, so the creator has to take the first reference itself.
    EXPECT_EQ(1u, target->AddRef());
    EXPECT_EQ(2u, target->AddRef());
    IDropTarget* asInterface = nullptr;
    EXPECT_EQ(S_OK, target->QueryInterface(IID_IDropTarget, reinterpret_cast<void**>(&asInterface)));
    // QueryInterface raised the count to 3, and this Release brings it back to 2.
    EXPECT_EQ(2u, asInterface->Release());
    EXPECT_EQ(1u, target->Release());
    EXPECT_FALSE(destroyed);
    // The target deletes itself here, so just the flag may be read from now on.
    EXPECT_EQ(0u, target->Release());
    EXPECT_TRUE(destroyed);
}
