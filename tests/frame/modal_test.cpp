/*
 * Checks that a ScriptedModalDriver takes over modalDriver() for as long as it exists, answers
 * from its queued answers, records every request, and puts the previous driver back when it is
 * destroyed.
 */
#include "tests/support/scripted_modal.h"

#include <gtest/gtest.h>

TEST(ModalSeam, ScriptedDriverAnswersAndRestoresThePrevious)
{
    ModalDriver *qt = &modalDriver();
    {
        ScriptedModalDriver script;
        script.messageAnswers = {mrNo};
        EXPECT_EQ(modalDriver().messageBox({"T", "question", mtConfirmation, mbYesNo, {}}), mrNo);
        // The queue is used up after the first answer, yet an OK-only box still gets mrOK.
        EXPECT_EQ(modalDriver().messageBox({"T", "note", mtInformation, mbOKOnly, {}}), mrOK);
        ASSERT_EQ(script.messages.size(), 2u);
        EXPECT_EQ(script.messages[0].text, "question");
    }
    EXPECT_EQ(&modalDriver(), qt);
}
