// The learner asked to close the document in front, as the steps do that
// find a picture or a new document where it does not belong.
#pragma once

// Frames the close button on the document's tab, shows the bubble
// "点击红框提示按钮，关闭文件" beside it and speaks it; the bubble stays up
// on clicks (g_KeepTipOnClick) until the caller has seen the frame go and
// clears it. false when the button is not on the screen: nothing is shown.
bool FrameDocumentCloseButton();
