// FirstFrameReport: when the setting "reportFirstFrame" is on (QV_REPORT_FIRST_FRAME=1), writes
// the monotonic clock at the end of the first frame to stderr as "first-frame-ns N", so a start-up
// benchmark can time process start to the first shown frame from outside.
#pragma once

namespace FirstFrameReport {

// Writes the line when the setting is on; called once, after the first frame is shown.
void Write();

}  // namespace FirstFrameReport
