'use strict';
// What several JavaScript test files share: running an outside program as a judge, and the list of
// node casts every node class repeats.
const { execFileSync } = require('node:child_process');

// Runs `name`; when it is not installed, skips the test `t` and answers null.
function tool(t, name, args, options = {}) {
  try {
    return execFileSync(name, args, { stdio: 'pipe', ...options });
  } catch (error) {
    if (error.code === 'ENOENT') {
      t.skip(`${name} is not installed`);
      return null;
    }
    throw error;
  }
}

// The casts of Node, in registration order.
const CASTS = [
  'asDocument', 'asSection', 'asBody', 'asHeaderFooter', 'asTable', 'asRow', 'asCell', 'asParagraph',
  'asBookmarkStart', 'asBookmarkEnd', 'asEditableRangeStart', 'asEditableRangeEnd', 'asGroupShape', 'asShape',
  'asComment', 'asFootnote', 'asRun', 'asFieldStart', 'asFieldSeparator', 'asFieldEnd', 'asFormField',
  'asSpecialChar', 'asSmartTag', 'asStructuredDocumentTag', 'asStructuredDocumentTagRangeStart',
  'asStructuredDocumentTagRangeEnd', 'asGlossaryDocument', 'asBuildingBlock', 'asCommentRangeStart',
  'asCommentRangeEnd', 'asOfficeMath', 'asSubDocument', 'asCompositeNode',
];

module.exports = { tool, CASTS };
