/*
 * Builds the advice sentence that names the class files a generated applet needs. The two forms
 * differ in singular or plural "file" and in whether they speak of an HTML document or a Web page.
 */
#include "snippet/Messages.h"

namespace quillon {

std::string ClassFileAdvice(std::string_view files, bool plural)
{
    std::string text = "You will need to include the ";
    text.append(files).append(plural ? " files" : " file");
    text.append(" with your HTML document in order for this applet to run.");
    return text;
}

std::string AnimatorClassFileAdvice(std::string_view files)
{
    std::string text = "You will need to include the ";
    text.append(files).append(" file with your Web page in order for this applet to run.");
    return text;
}

}  // namespace quillon
