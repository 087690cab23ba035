// The list as the display shows it, kept up to date over the live link. Every text from the
// timing application goes in through textContent, never as markup.
"use strict";

(function () {
  const params = new URLSearchParams(location.search);
  const code = params.get("code") || "";
  const overlay = params.get("overlay") === "1";
  const showBands = !overlay || params.get("bands") === "1";
  const showHeading = !overlay || params.get("heading") === "1";

  const stage = document.getElementById("stage");
  const headingBox = document.getElementById("heading");
  const linesBox = document.getElementById("lines");
  const logoImage = document.getElementById("logo");
  const faintImage = document.getElementById("faint");

  const state = { linked: false, seq: -1, layout: null, logo: false, fontNames: new Map(), loadedFonts: [] };
  window.zielblick = state;
  if (overlay) document.documentElement.classList.add("overlay");

  function withCode(path) {
    return path + "?code=" + encodeURIComponent(code);
  }

  function place(element, rect) {
    element.style.left = rect[0] + "px";
    element.style.top = rect[1] + "px";
    element.style.width = rect[2] + "px";
    element.style.height = rect[3] + "px";
  }

  function fitToWindow() {
    const layout = state.layout;
    if (!layout) return;
    const [width, height] = layout.screen;
    const scale = Math.min(window.innerWidth / width, window.innerHeight / height);
    const left = (window.innerWidth - width * scale) / 2;
    // A window taller than the screen (a phone held upright) shows the list at its top.
    const top = window.innerHeight > height * scale * 1.5 ? 0 : (window.innerHeight - height * scale) / 2;
    stage.style.transform = "translate(" + left + "px," + top + "px) scale(" + scale + ")";
  }

  function loadFonts(fonts) {
    for (const face of state.loadedFonts) document.fonts.delete(face);
    state.loadedFonts = [];
    state.fontNames = new Map();
    for (const font of fonts) {
      const name = "zielblick-font-" + font.index;
      const face = new FontFace(name, "url(" + withCode("fonts/" + font.index) + ")", {
        weight: font.bold ? "700" : "400",
      });
      document.fonts.add(face);
      face.load().catch(function () {});
      state.loadedFonts.push(face);
      state.fontNames.set(font.family + "|" + font.bold, name);
    }
  }

  function fontStack(look) {
    const served = state.fontNames.get(look.family + "|" + look.bold);
    const family = '"' + look.family.replace(/["\\]/g, "") + '"';
    return (served ? '"' + served + '", ' : "") + family + ", sans-serif";
  }

  function makeCell(text, look, height) {
    const cell = document.createElement("span");
    cell.className = "cell";
    cell.textContent = text;
    cell.style.fontFamily = fontStack(look);
    cell.style.fontSize = (look.points * 4) / 3 + "px";
    cell.style.fontWeight = look.bold ? "700" : "400";
    cell.style.color = look.color;
    cell.style.lineHeight = height + "px";
    cell.style.height = height + "px";
    cell.style.textAlign = look.align === "centre" ? "center" : look.align;
    if (look.width > 0) {
      // A column: its box is as wide as the column, the text already cut to it.
      let left = look.tab;
      if (look.align === "centre") left = look.tab - look.width / 2;
      else if (look.align === "right") left = look.tab - look.width;
      cell.style.left = left + "px";
      cell.style.width = look.width + "px";
    } else {
      // A text without a column width (the heading) stands at its tab stop as it is.
      cell.style.left = look.tab + "px";
      cell.style.overflow = "visible";
      if (look.align === "centre") cell.style.transform = "translateX(-50%)";
      else if (look.align === "right") cell.style.transform = "translateX(-100%)";
    }
    return cell;
  }

  function makeLine(line) {
    const layout = state.layout;
    const element = document.createElement("div");
    element.className = "line";
    element.style.height = layout.lineHeight + "px";
    if (line.band && layout.band && showBands) {
      const band = document.createElement("div");
      band.className = "band";
      const first = layout.columns[0];
      const start = first && first.align === "left" ? first.tab : 0;
      band.style.left = start + "px";
      band.style.right = "0";
      band.style.background = layout.band;
      element.appendChild(band);
    }
    let look = null;
    line.cells.forEach(function (text, k) {
      // A column without a format takes the look of the one before it, as on the screen.
      look = layout.columns[k] || look;
      if (look) element.appendChild(makeCell(text, look, layout.lineHeight));
    });
    return element;
  }

  function showLogoState() {
    const layout = state.layout;
    const logoUp = state.logo && layout.hasLogo && !overlay;
    logoImage.style.display = logoUp ? "block" : "none";
    linesBox.style.visibility = state.logo ? "hidden" : "visible";
    headingBox.style.visibility = state.logo || !showHeading ? "hidden" : "visible";
    const faint = layout.hasLogo && layout.faintLogoOpacity > 0 && !state.logo && !overlay;
    faintImage.style.display = faint ? "block" : "none";
  }

  function applyLayout(layout) {
    state.layout = layout;
    loadFonts(layout.fonts);
    stage.style.width = layout.screen[0] + "px";
    stage.style.height = layout.screen[1] + "px";
    document.documentElement.style.background = overlay ? "transparent" : layout.background;
    place(linesBox, layout.list);
    place(headingBox, layout.heading);
    place(logoImage, layout.list);
    place(faintImage, layout.list);
    faintImage.style.opacity = String(layout.faintLogoOpacity / 255);
    if (layout.hasLogo) {
      logoImage.src = withCode("logo");
      faintImage.src = withCode("logo");
    } else {
      logoImage.removeAttribute("src");
      faintImage.removeAttribute("src");
    }
    headingBox.replaceChildren();
    for (const cell of layout.headingCells) headingBox.appendChild(makeCell(cell.text, cell.look, layout.heading[3]));
    linesBox.replaceChildren();
    fitToWindow();
    showLogoState();
  }

  function trim(remaining) {
    while (linesBox.children.length > remaining) linesBox.lastElementChild.remove();
  }

  function apply(message) {
    switch (message.type) {
      case "snapshot":
        state.logo = message.logo;
        applyLayout(message.layout);
        for (const line of message.lines) linesBox.appendChild(makeLine(line));
        break;
      case "layout":
        applyLayout(message.layout);
        break;
      case "insert":
        linesBox.insertBefore(makeLine(message.line), linesBox.firstChild);
        break;
      case "trim":
        trim(message.remaining);
        break;
      case "clear":
        linesBox.replaceChildren();
        break;
      case "logo":
        state.logo = message.shown;
        showLogoState();
        break;
    }
  }

  function setLinked(linked) {
    state.linked = linked;
    document.body.classList.toggle("linked", linked);
  }

  let delay = 500;
  function connect() {
    const scheme = location.protocol === "https:" ? "wss://" : "ws://";
    const socket = new WebSocket(scheme + location.host + "/live?code=" + encodeURIComponent(code));
    socket.onmessage = function (event) {
      let received;
      try {
        received = JSON.parse(event.data);
      } catch (e) {
        socket.close();
        return;
      }
      // The snapshot comes alone, the changes of a moment together in an array.
      for (const message of Array.isArray(received) ? received : [received]) {
        if (message.type !== "snapshot" && message.seq !== state.seq + 1) {
          // Something was missed: a new link starts with a fresh snapshot.
          socket.close();
          return;
        }
        state.seq = message.seq;
        apply(message);
        if (message.type === "snapshot") {
          delay = 500;
          setLinked(true);
        }
      }
    };
    socket.onclose = function () {
      setLinked(false);
      setTimeout(connect, delay + Math.random() * delay * 0.3);
      delay = Math.min(delay * 2, 10000);
    };
  }

  window.addEventListener("resize", fitToWindow);
  setLinked(false);
  connect();
})();
