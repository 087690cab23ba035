/*
 * Tests EventText, which builds the text of a detection as one Value element per expression joined
 * by CR LF. The expression is escaped as an attribute, leaving > and ' as they are, and the value
 * is escaped fully.
 */
#include "EventText.h"

#include <gtest/gtest.h>

TEST(EventText, EscapesValuesFullyAndAttributesPartly)
{
    EXPECT_EQ(EventText::escapeValue("a<b>c&d\"e'f"), "a&lt;b&gt;c&amp;d&quot;e&apos;f");
    EXPECT_EQ(EventText::escapeAttribute("a<b>c&d\"e'f"), "a&lt;b>c&amp;d&quot;e'f");
}

TEST(EventText, OneLinePerExpressionSeparatedByCrLf)
{
    const QString text = EventText::build({"InsertResult", "\"x>\"&[Club]"}, {"3", "x>TSV & Co"});
    EXPECT_EQ(text, "<Value expr=\"InsertResult\">3</Value>\r\n"
                    "<Value expr=\"&quot;x>&quot;&amp;[Club]\">x&gt;TSV &amp; Co</Value>");
}
