#pragma once

namespace workbench {

/// One arena battle after another, steered by dragging.
void startArenaDrag();

} // namespace workbench
