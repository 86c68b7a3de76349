#include "scripts/shell_commands.h"

#include <cctype>
#include <cstring>
#include <utility>

namespace {

// What the next word of a command list is.
enum class Expect {
  Command,    // a command's name (or a keyword, an assignment, a function's definition)
  Args,       // an argument
  CaseWord,   // the word a case tests, up to "in"
  Pattern,    // a case pattern, up to ")"
};

// Commands that run the word after their options as a command: the options that take the
// next word as their argument, whether one more word (a duration) comes before the command,
// and whether NAME=value words may come first.
struct TRunner {
  const char* name;
  const char* optionsWithArgument;
  bool durationFirst;
  bool assignments;
};
constexpr TRunner kRunners[] = {
    {"exec", "a", false, false},     {"command", "", false, false}, {"builtin", "", false, false},
    {"nohup", "", false, false},     {"sudo", "ugCDhprTU", false, true},
    {"nice", "n", false, false},     {"env", "uSC", false, true},   {"timeout", "ks", true, false},
    {"setsid", "", false, false},    {"xvfb-run", "nsefpw", false, false},
};

const TRunner* Runner(const std::string& name) {
  for (const TRunner& r : kRunners)
    if (name == r.name) return &r;
  return nullptr;
}

bool Keyword(const std::string& w, std::initializer_list<const char*> list) {
  for (const char* k : list)
    if (w == k) return true;
  return false;
}

// NAME=value, NAME+=value or NAME[index]=value.
bool Assignment(const std::string& w) {
  if (w.empty() || !(std::isalpha(static_cast<unsigned char>(w[0])) || w[0] == '_')) return false;
  size_t i = 1;
  while (i < w.size() && (std::isalnum(static_cast<unsigned char>(w[i])) || w[i] == '_')) ++i;
  if (i < w.size() && w[i] == '[') {
    const size_t close = w.find(']', i);
    i = close == std::string::npos ? w.size() : close + 1;
  }
  if (i < w.size() && w[i] == '+') ++i;
  return i < w.size() && w[i] == '=';
}

bool Digits(const std::string& w) {
  if (w.empty()) return false;
  for (char c : w)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// A variable's name in braces, as before a redirection that picks a free descriptor ({fd}>x).
bool BracedName(const std::string& w) {
  if (w.size() < 3 || w.front() != '{' || w.back() != '}') return false;
  for (size_t i = 1; i + 1 < w.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(w[i]);
    if (!std::isalnum(c) && c != '_') return false;
  }
  return !std::isdigit(static_cast<unsigned char>(w[1]));
}

struct TWord {
  std::string text;        // without its quotes; an expansion leaves "$" and the like
  bool expansion = false;  // begins with an expansion: a command named so cannot be known
  bool quoted = false;
  bool quotedStart = false;   // its first character is quoted (so "a=1" is no assignment)
  int line = 0;
};

// The state of one list of commands: the script itself or one substitution or subshell.
struct TListState {
  Expect expect = Expect::Command;
  const TRunner* runner = nullptr;   // reading a runner's options
  int skip = 0;                      // words still to pass over (an option's argument)
  bool durationSkipped = false;
  bool nameNext = false;             // command -v NAME: NAME counts as called
  bool functionNext = false;         // function NAME
  bool trapNext = false;             // trap 'commands' SIGNAL
  int cases = 0;                     // open case statements
};

class TReader {
 public:
  explicit TReader(const std::string& text) : s_(text) {}

  TShellScript Read() {
    List('\0');
    return std::move(out_);
  }

 private:
  const std::string& s_;
  size_t i_ = 0;
  int line_ = 1;
  TShellScript out_;
  std::vector<std::pair<std::string, bool>> hereDocs_;   // delimiter, tabs stripped

  bool AtEnd() const { return i_ >= s_.size(); }
  char Peek(size_t ahead = 0) const { return i_ + ahead < s_.size() ? s_[i_ + ahead] : '\0'; }
  char Take() {
    const char c = s_[i_++];
    if (c == '\n') ++line_;
    return c;
  }
  void SkipBlanks() {
    while (Peek() == ' ' || Peek() == '\t' || (Peek() == '\\' && Peek(1) == '\n')) Take();
  }

  // Commands until the closing character (consumed) or the end of the text.
  void List(char close) {
    TListState st;
    while (!AtEnd()) {
      const char c = Peek();
      if (close != '\0' && c == close) {
        Take();
        return;
      }
      if (c == ' ' || c == '\t') {
        Take();
      } else if (c == '\\' && Peek(1) == '\n') {
        Take();
        Take();
      } else if (c == '\n') {
        Take();
        SkipHereDocs();
        NewCommand(st);
      } else if (c == '#') {
        while (!AtEnd() && Peek() != '\n') Take();
      } else if (st.expect == Expect::Pattern) {
        Pattern(st, close);
      } else if (c == ';') {
        Take();
        if (Peek() == ';' || Peek() == '&') {
          Take();
          if (Peek() == '&') Take();
          st.expect = Expect::Pattern;
        } else {
          NewCommand(st);
        }
      } else if ((c == '&' && Peek(1) == '>') || c == '<' || c == '>') {
        Redirection();
      } else if (c == '&' || c == '|') {
        Take();
        if (Peek() == c || (c == '|' && Peek() == '&')) Take();
        NewCommand(st);
      } else if (c == '(' && Peek(1) == '(') {
        SkipArithmetic();
      } else if (c == '(') {
        Take();
        List(')');
        st.expect = Expect::Args;
      } else if (c == ')') {
        Take();   // a stray one: nothing follows from it
      } else {
        const size_t before = i_;
        TWord w = Word(close);
        if (i_ == before) {
          Take();
          continue;
        }
        // A file descriptor before a redirection (2>/dev/null, {fd}>&-) is no word.
        if (!w.quoted && (Digits(w.text) || BracedName(w.text)) && (Peek() == '<' || Peek() == '>')) {
          continue;
        }
        OnWord(st, w);
      }
    }
  }

  static void NewCommand(TListState& st) {
    if (st.expect == Expect::Pattern || st.expect == Expect::CaseWord) return;
    st = TListState{Expect::Command, nullptr, 0, false, false, false, false, st.cases};
  }

  void Called(const TWord& w) {
    std::string name = w.text;
    if (name.find('/') != std::string::npos) {
      if (name[0] != '/') return;   // a file of the project, run by its path
      name = name.substr(name.rfind('/') + 1);
    }
    if (!name.empty()) out_.commands.push_back({name, w.line});
  }

  void OnWord(TListState& st, const TWord& w) {
    if (st.trapNext) {
      st.trapNext = false;
      if (w.quoted) ReadNested(w);
      return;
    }
    if (st.expect == Expect::CaseWord) {
      if (!w.quoted && w.text == "in") st.expect = Expect::Pattern;
      return;
    }
    if (st.functionNext) {
      st.functionNext = false;
      out_.functions.insert(w.text);
      SkipBlanks();
      if (Peek() == '(' && Peek(1) == ')') {
        Take();
        Take();
      }
      st.expect = Expect::Command;
      return;
    }
    if (st.nameNext) {
      st.nameNext = false;
      if (!w.expansion) Called(w);
      return;
    }
    if (st.expect != Expect::Command) return;
    if (st.runner && RunnerOption(st, w)) return;
    st.runner = nullptr;
    if (w.expansion) {
      st.expect = Expect::Args;
      return;
    }
    if (!w.quoted &&
        Keyword(w.text, {"if", "then", "else", "elif", "do", "while", "until", "!", "{", "time"})) {
      return;
    }
    if (!w.quoted && Keyword(w.text, {"fi", "done", "}", "esac", "for", "select"})) {
      if (w.text == "esac" && st.cases > 0) --st.cases;
      st.expect = Expect::Args;
      return;
    }
    if (!w.quoted && w.text == "case") {
      ++st.cases;
      st.expect = Expect::CaseWord;
      return;
    }
    if (!w.quoted && w.text == "function") {
      st.functionNext = true;
      return;
    }
    if (!w.quoted && w.text == "[[") {
      SkipTest();
      st.expect = Expect::Args;
      return;
    }
    if (!w.quotedStart && Assignment(w.text)) return;
    SkipBlanks();
    if (Peek() == '(' && Peek(1) == ')') {   // NAME () { ... }: a definition, not a call
      Take();
      Take();
      out_.functions.insert(w.text);
      return;
    }
    Called(w);
    st.expect = Expect::Args;
    st.runner = Runner(w.text);
    st.durationSkipped = false;
    if (st.runner) st.expect = Expect::Command;
    if (w.text == "trap") st.trapNext = true;
  }

  // A word after a runner: true when it is the runner's own (an option, its argument, an
  // assignment or the duration), false when it is the command run.
  bool RunnerOption(TListState& st, const TWord& w) {
    if (st.skip > 0) {
      --st.skip;
      return true;
    }
    if (!w.quoted && w.text.size() > 1 && w.text[0] == '-') {
      if (w.text.size() == 2 && std::strchr(st.runner->optionsWithArgument, w.text[1])) st.skip = 1;
      if (std::strcmp(st.runner->name, "command") == 0 && (w.text == "-v" || w.text == "-V")) {
        st.nameNext = true;
      }
      return true;
    }
    if (st.runner->assignments && Assignment(w.text)) return true;
    if (st.runner->durationFirst && !st.durationSkipped) {
      st.durationSkipped = true;
      return true;
    }
    return false;
  }

  // The commands of a quoted word that is itself a script (trap's).
  void ReadNested(const TWord& w) {
    TShellScript inner = TReader(w.text).Read();
    for (TShellCommand c : inner.commands) {
      c.line += w.line - 1;
      out_.commands.push_back(c);
    }
    out_.functions.insert(inner.functions.begin(), inner.functions.end());
  }

  // One word, with the substitutions inside it read as command lists of their own.
  TWord Word(char close) {
    TWord w;
    w.line = line_;
    bool literal = false;
    while (!AtEnd()) {
      const char c = Peek();
      if (c == ' ' || c == '\t' || c == '\n' || c == ';' || c == '&' || c == '|' || c == '<' ||
          c == '>' || c == ')' || (close != '\0' && c == close)) {
        break;
      }
      if (c == '(') {
        if (w.text.empty() || w.text.back() != '=') break;
        Take();   // NAME=( ... ): an array's words
        ArrayWords();
        w.text += "()";
        literal = true;
      } else if (c == '\\') {
        Take();
        if (!AtEnd() && Take() != '\n') w.text += s_[i_ - 1];
        literal = true;
      } else if (c == '\'') {
        if (!literal) w.quotedStart = true;
        Take();
        while (!AtEnd() && Peek() != '\'') w.text += Take();
        if (!AtEnd()) Take();
        w.quoted = true;
        literal = true;
      } else if (c == '"') {
        if (!literal) w.quotedStart = true;
        Take();
        if (Peek() == '$' && !literal) w.expansion = true;
        DoubleQuoted(w);
        w.quoted = true;
        literal = true;
      } else if (c == '$' || c == '`') {
        if (!literal) w.expansion = true;
        Expansion(w);
        literal = true;
      } else {
        w.text += Take();
        literal = true;
      }
    }
    return w;
  }

  void DoubleQuoted(TWord& w) {
    while (!AtEnd() && Peek() != '"') {
      if (Peek() == '\\') {
        Take();
        if (!AtEnd()) w.text += Take();
      } else if (Peek() == '$' || Peek() == '`') {
        Expansion(w);
      } else {
        w.text += Take();
      }
    }
    if (!AtEnd()) Take();
  }

  // $name, ${...}, $(...), $((...)), $'...' or `...`.
  void Expansion(TWord& w) {
    if (Take() == '`') {
      List('`');
      w.text += "`";
      return;
    }
    w.text += "$";
    const char c = Peek();
    if (c == '(' && Peek(1) == '(') {
      SkipArithmetic();
    } else if (c == '(') {
      Take();
      List(')');
    } else if (c == '{') {
      for (int depth = 0; !AtEnd();) {
        const char d = Take();
        if (d == '\\' && !AtEnd()) Take();
        if (d == '{') ++depth;
        if (d == '}' && --depth == 0) break;
      }
    } else if (c == '\'') {
      Take();
      while (!AtEnd() && Peek() != '\'') {
        if (Take() == '\\' && !AtEnd()) Take();
      }
      if (!AtEnd()) Take();
    } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
      while (std::isalnum(static_cast<unsigned char>(Peek())) || Peek() == '_') Take();
    } else if (c != '\0' && std::strchr("@*#?$!-0123456789", c)) {
      Take();
    }
  }

  // (( ... )) or the rest of $(( ... )), nested parentheses included; a command substitution
  // inside is read as such.
  void SkipArithmetic() {
    for (int depth = 0; !AtEnd();) {
      const char c = Take();
      if (c == '$' && Peek() == '(' && Peek(1) != '(') {
        Take();
        List(')');
        continue;
      }
      if (c == '(') ++depth;
      if (c == ')' && --depth == 0) break;
    }
  }

  void ArrayWords() {
    while (!AtEnd()) {
      const char c = Peek();
      if (c == ')') {
        Take();
        return;
      }
      if (c == '#') {
        while (!AtEnd() && Peek() != '\n') Take();
        continue;
      }
      const size_t before = i_;
      Word(')');
      if (i_ == before) Take();
    }
  }

  // [[ ... ]]: its words are operands, whatever operators stand between them.
  void SkipTest() {
    while (!AtEnd()) {
      SkipBlanks();
      if (Peek() == ']' && Peek(1) == ']') {
        Take();
        Take();
        return;
      }
      const size_t before = i_;
      Word('\0');
      if (i_ == before) Take();
    }
  }

  // A redirection and its target, a process substitution, or a here-document's start.
  void Redirection() {
    if ((Peek() == '<' || Peek() == '>') && Peek(1) == '(') {
      Take();
      Take();
      List(')');
      return;
    }
    if (Peek() == '&') Take();
    const char op = Take();
    bool hereDoc = false, stripTabs = false;
    if (op == '<' && Peek() == '<' && Peek(1) == '<') {
      Take();
      Take();
    } else if (op == '<' && Peek() == '<') {
      Take();
      hereDoc = true;
      if (Peek() == '-') {
        Take();
        stripTabs = true;
      }
    } else if (Peek() == op || Peek() == '&' || Peek() == '|' || (op == '<' && Peek() == '>')) {
      Take();
    }
    SkipBlanks();
    if ((Peek() == '<' || Peek() == '>') && Peek(1) == '(') {
      Redirection();
      return;
    }
    TWord target = Word('\0');
    if (hereDoc) hereDocs_.emplace_back(target.text, stripTabs);
  }

  void SkipHereDocs() {
    for (const auto& [delimiter, stripTabs] : hereDocs_) {
      while (!AtEnd()) {
        std::string line;
        while (!AtEnd() && Peek() != '\n') line += Take();
        if (!AtEnd()) Take();
        if (stripTabs) line.erase(0, line.find_first_not_of('\t'));
        if (line == delimiter) break;
      }
    }
    hereDocs_.clear();
  }

  // A case pattern up to its ")" (alternatives and quotes included), or the case's "esac".
  void Pattern(TListState& st, char close) {
    if (Peek() == '(') Take();
    while (!AtEnd()) {
      SkipBlanks();
      const char c = Peek();
      if (c == ')') {
        Take();
        st.expect = Expect::Command;
        return;
      }
      if (c == '|' || c == '\n') {
        Take();
        continue;
      }
      const size_t before = i_;
      TWord w = Word(close);
      if (i_ == before) {
        Take();
        continue;
      }
      if (!w.quoted && w.text == "esac") {
        if (st.cases > 0) --st.cases;
        st.expect = Expect::Args;
        return;
      }
    }
  }
};

}  // namespace

TShellScript ReadShellCommands(const std::string& text) { return TReader(text).Read(); }
