// Entry point of Qora3dPlot and QoraMPlot; QORA_VARIANT_M picks the variant.
#include <QApplication>
#include <QMainWindow>

#include "platform/variant.h"

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  constexpr qora::Variant variant = QORA_VARIANT_M ? qora::Variant::M : qora::Variant::ThreeD;
  QMainWindow w;
  w.setWindowTitle(variant == qora::Variant::M ? "QoraMPlot" : "Qora3dPlot");
  w.resize(1024, 768);
  w.show();
  return app.exec();
}
