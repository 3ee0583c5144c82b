#pragma once

class QString;

// Resource path of the built-in report logo of this edition: ":/pdf/ic_logo.bmp" in the neutral edition,
// else ":/pdf/ic_qvo_logo.png". Registers the report item resources first, so the path loads from any
// library. GUI thread only.
QString defaultReportLogoPath();
