// FirstFrameReport: when the setting "reportFirstFrame" is on (QV_REPORT_FIRST_FRAME=1), writes
// the process's CPU time and the monotonic clock at the end of the first frame to stderr, as
// "first-frame-cpu-ns M" and then "first-frame-ns N", so a start-up benchmark can time process
// start to the first shown frame from outside, and see the work it took on a busy machine.
#pragma once

namespace FirstFrameReport {

// Writes the lines when the setting is on; called once, after the first frame is shown.
void Write();

}  // namespace FirstFrameReport
