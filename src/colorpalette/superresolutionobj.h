#pragma once

// The super-resolution binding of the analysis page and the report editor: its own instance without
// an alignment, with the model loaded at creation. When the model cannot be loaded the instance is
// dropped and every operation does nothing. Created on first use, thread-safe.

#include "colorpalette/imgalgoinstance.h"

class SuperResolutionObj final {
public:
    static SuperResolutionObj &instance();

    // x2 in both directions into target (sized for four times the input); see ImgAlgoInstance.
    void imageSuperRes(const uchar *frame, int width, int height, uchar *target, int *outWidth, int *outHeight);
    // Results of the input's size into target; frame and target may be the same buffer.
    void imageIREdge(const uchar *frame, int width, int height, uchar *target, int level);
    void imageTWB(const uchar *frame, int width, int height, uchar *target);

private:
    SuperResolutionObj();

    ImgAlgoInstance m_instance;
};
