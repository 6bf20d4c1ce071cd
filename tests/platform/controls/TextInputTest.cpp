/*
 * Checks a text field as its user meets it: caret and selection, clipboard, length limit, focus
 * and prompt. Keys and typed text go through host to whatever has the focus, so a test first taps
 * the field or calls setFocus(). The fixture limits the field to 10 characters, which the paste
 * test depends on.
 */
#include "platform/controls/TextInput.h"

#include "platform/controls/Alert.h"
#include "support/TestStage.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

class TextInputTest : public testing::Test, protected support::TestStage {
protected:
    TextInputTest() {
        input->setSize(400, 60);
        input->setMaxChars(10);
    }

    void shortcut(char letter) {
        host.pressKey({.code = static_cast<std::uint32_t>(letter), .control = true});
    }

    std::shared_ptr<TextInput> input = root().add<TextInput>();
};

TEST_F(TextInputTest, EditsAtTheCaretAndOverTheSelection) {
    input->setText("Zoë");
    // A tap right of the text puts the caret at its end. From there Zoë becomes Zo, Zoey, oey and
    // finally Joey.
    host.tap({390, 30});
    host.pressKey({key::BACKSPACE});
    host.type("ey");
    host.pressKey({key::HOME});
    host.pressKey({key::DELETE});
    host.type("J");
    EXPECT_EQ(input->text(), "Joey");

    // The caret stands behind the J, so this selects the o; cutting it leaves Jey, and pasting it
    // at the end gives Jeyo.
    host.pressKey({.code = key::RIGHT, .shift = true});
    shortcut('X');
    host.pressKey({key::END});
    shortcut('V');
    EXPECT_EQ(input->text(), "Jeyo");

    // Dragged from right to left, the selection must cover the whole text just as in the other
    // direction.
    host.drag({390, 30}, {2, 30});
    host.type("Al");
    EXPECT_EQ(input->text(), "Al");
}

TEST_F(TextInputTest, APasteIsCutToOneLineOfTheAllowedCharacters) {
    int changes = 0;
    input->addEventListener(Event::CHANGE, [&] { ++changes; }).detach();
    input->setFocus();
    // Line breaks and the tab are dropped, then 3 + 7 characters fill the limit of 10. An é counts
    // as one although it takes two bytes in UTF-8.
    host.setClipboardText("ééé\r\n\t0123456789");
    shortcut('V');
    host.type("x");
    EXPECT_EQ(input->text(), "ééé0123456");
    // The x typed into the full field changes nothing and so must not announce a change.
    EXPECT_EQ(changes, 1);

    shortcut('A');
    host.type("x");
    EXPECT_EQ(input->text(), "x");
}

TEST_F(TextInputTest, TypingEndsWhenAttentionGoesElsewhere) {
    // Removal from the parent stands last, because each round begins with a tap on the field.
    const std::vector<std::function<void()>> distractions{
        [&] { host.tap({600, 400}); },      [&] { host.pressKey({key::ENTER}); },
        [&] { host.pressBack(); },          [&] { Alert::show("Title", "Message")->close(); },
        [&] { input->removeFromParent(); },
    };
    for (const auto& distract : distractions) {
        host.tap(*input);
        ASSERT_TRUE(input->hasFocus());
        distract();
        host.type("x");
        EXPECT_EQ(input->text(), "");
    }
    EXPECT_TRUE(host.isActive()) << "the back key only ended the typing";
}

TEST_F(TextInputTest, ThePromptShowsOnlyWhileItIsEmptyAndIdle) {
    const Picture blank = host.screenshot();
    input->setPrompt("Click Here");
    EXPECT_NE(host.screenshot(), blank);

    input->setFocus();
    // At 600 ms the blinking caret is in its hidden phase, so an empty field with the focus looks
    // like one without a prompt.
    loop.advance(600);
    EXPECT_EQ(host.screenshot(), blank) << "between two blinks of the caret";
}

} // namespace
} // namespace platform
